import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quorvel

// Which app this is, in which version, for which coaching and by whom; the
// terms, the privacy policy and the open-source licences; the year.
PageScaffold {
    id: root

    readonly property alias controller: about

    objectName: "aboutScreen"
    title: qsTr("About")
    backTo: "/"

    AboutController {
        id: about
    }

    Flickable {
        id: scroller
        objectName: "about-list"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: Math.min(scroller.width - 40, 640)
            x: (scroller.width - width) / 2
            topPadding: 16
            bottomPadding: 32
            spacing: 20

            Column {
                width: parent.width
                spacing: 6

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 84
                    height: 84

                    Image {
                        id: logo
                        objectName: "about-logo"
                        anchors.fill: parent
                        source: about.logo
                        fillMode: Image.PreserveAspectCrop
                        visible: status === Image.Ready && !clipped.needed
                        Accessible.ignored: true
                        layer.enabled: !clipped.needed
                        layer.effect: OpacityMask {
                            maskSource: Rectangle {
                                width: 84
                                height: 84
                                radius: 20
                            }
                        }
                    }
                    ClippedPhoto {
                        id: clipped
                        anchors.fill: parent
                        image: logo
                        radius: 20
                    }
                }
                Item {
                    width: 1
                    height: 6
                }
                QvText {
                    objectName: "about-name"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: about.displayName
                    textStyle: Qv.HeadlineSmall
                    fontWeight: Font.Bold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    objectName: "about-version"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Version %1").arg(about.versionLabel !== "" ? about.versionLabel : "…")
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            QvCard {
                width: parent.width
                padding: 20

                Column {
                    spacing: 10

                    QvText {
                        objectName: "about-coaching"
                        visible: about.coachingLabel !== ""
                        width: parent.width
                        //: %1 is the coaching's name or code.
                        text: qsTr("The app of %1.").arg(about.coachingLabel)
                        textStyle: Qv.BodyLarge
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    QvText {
                        objectName: "about-made-by"
                        width: parent.width
                        text: about.madeBy(Kit.language)
                        textStyle: Qv.BodyLarge
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    QvText {
                        objectName: "about-summary"
                        width: parent.width
                        text: qsTr("Your courses, lessons, tests, results, attendance and fees in one place. Your coaching decides what you see here.")
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            QvCard {
                width: parent.width
                padding: 8

                Column {
                    AboutRow {
                        objectName: "about-terms"
                        width: parent.width
                        icon: "description"
                        title: qsTr("Terms & Conditions")
                        trailing: "open_in_new"
                        onActivated: about.open(about.termsUrl)
                    }
                    AboutRow {
                        objectName: "about-privacy"
                        width: parent.width
                        icon: "privacy_tip"
                        title: qsTr("Privacy Policy")
                        trailing: "open_in_new"
                        onActivated: about.open(about.privacyUrl)
                    }
                    AboutRow {
                        objectName: "about-licences"
                        width: parent.width
                        icon: "code"
                        title: qsTr("Open-source licences")
                        onActivated: licences.open()
                    }
                }
            }

            QvText {
                objectName: "about-footer"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                //: %1 is the year.
                text: qsTr("© %1 Quorvel").arg(about.year)
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    AboutLicencesSheet {
        id: licences
        parent: Overlay.overlay
        about: about
    }
}
