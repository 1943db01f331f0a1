import QtQuick
import QtQuick.Controls
import Quorvel

// One certificate: the mark, the course and the certificate's title with the
// verification link's menu, the date and grade pills, the number (which the
// student can select), and View, Download PDF and Share. The card the list
// was opened for has an amber border.
Item {
    id: root

    required property certificateRow certificate
    signal view
    signal download
    signal share
    signal copyLink
    signal shareLink

    readonly property real radius: Adaptive.desktopLayout ? 10 : 24

    objectName: "certificate-" + certificate.id
    implicitHeight: card.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: certificate.courseTitle + " " + certificate.title

    QvCard {
        id: card
        width: parent.width
        padding: 16
        radius: root.radius

        Column {
            spacing: 10

            Item {
                width: parent.width
                implicitHeight: Math.max(mark.implicitHeight, heading.implicitHeight, more.height)

                Text {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    text: "🎓"
                    font.pixelSize: 34
                    Accessible.ignored: true
                }
                Column {
                    id: heading
                    anchors.left: mark.right
                    anchors.leftMargin: 12
                    anchors.right: more.visible ? more.left : parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    BidiText {
                        objectName: "certificate-course"
                        width: heading.width
                        text: root.certificate.courseTitle
                        textStyle: Qv.TitleMedium
                        fontWeight: 800
                    }
                    BidiText {
                        objectName: "certificate-title"
                        width: heading.width
                        text: root.certificate.title
                        textStyle: Qv.BodyMedium
                        color: Qv.muted
                    }
                }
                ToolButton {
                    id: more
                    objectName: "certificate-more-" + root.certificate.id
                    // Without a verification link there is nothing to copy or send.
                    visible: root.certificate.hasLink
                    anchors.right: parent.right
                    anchors.top: parent.top
                    implicitWidth: 36
                    implicitHeight: 36
                    Accessible.name: qsTr("More")
                    Accessible.description: root.certificate.title
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("More")
                    ToolTip.delay: 500
                    contentItem: Icon {
                        name: "more_vert"
                        size: 20
                        color: Qv.muted
                    }
                    onClicked: menu.open()

                    Menu {
                        id: menu
                        y: more.height

                        MenuItem {
                            objectName: "certificate-copy-link"
                            height: 48
                            text: qsTr("Copy verification link")
                            font: Qv.font(Qv.BodyLarge)
                            Accessible.name: text
                            onTriggered: root.copyLink()
                        }
                        MenuItem {
                            objectName: "certificate-share-link"
                            height: 48
                            text: qsTr("Share verification link")
                            font: Qv.font(Qv.BodyLarge)
                            Accessible.name: text
                            onTriggered: root.shareLink()
                        }
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 8
                visible: root.certificate.issued !== "" || root.certificate.grade !== ""

                Pill {
                    objectName: "certificate-issued"
                    visible: root.certificate.issued !== ""
                    label: root.certificate.issued
                    textColor: Qv.teal
                    icon: "calendar_today"
                    small: true
                }
                Pill {
                    objectName: "certificate-grade"
                    visible: root.certificate.grade !== ""
                    label: qsTr("Grade: ") + root.certificate.grade
                    textColor: Qv.success
                    icon: "star"
                    small: true
                }
            }

            TextEdit {
                objectName: "certificate-number"
                visible: root.certificate.number !== ""
                width: parent.width
                text: qsTr("Certificate no. ") + root.certificate.number
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
                font.pixelSize: Qv.font(Qv.BodySmall).pixelSize
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Flow {
                width: parent.width
                spacing: 8

                QvButton {
                    objectName: "certificate-view-" + root.certificate.id
                    iconName: "visibility"
                    text: qsTr("View")
                    Accessible.description: root.certificate.title
                    onClicked: root.view()
                }
                QvButton {
                    objectName: "certificate-download-" + root.certificate.id
                    kind: "outlined"
                    iconName: "download"
                    text: qsTr("Download PDF")
                    Accessible.description: root.certificate.title
                    onClicked: root.download()
                }
                QvButton {
                    objectName: "certificate-share-" + root.certificate.id
                    kind: "outlined"
                    iconName: "share"
                    text: qsTr("Share")
                    Accessible.description: root.certificate.title
                    onClicked: root.share()
                }
            }
        }
    }

    Rectangle {
        objectName: "certificate-highlight"
        visible: root.certificate.highlighted
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: Qv.amber
    }
}
