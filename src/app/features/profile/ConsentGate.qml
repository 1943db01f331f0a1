import QtQuick
import QtQuick.Controls
import Quorvel

// The page that holds the app while a consent waits for an answer: what is
// asked, the consent itself with its answers, and "Not now" (which says
// `putOff`) only when `canPutOff`. An answer reloads the consents, so an
// answered consent leaves by itself.
Rectangle {
    id: root

    // A MyConsent.
    required property var consent
    property bool canPutOff: false
    signal putOff

    readonly property bool terms: !!consent && consent.kind === "TERMS"

    objectName: "consent-gate"
    color: Qv.canvas

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            y: 24
            width: Math.min(parent.width - 48, 640)
            x: (parent.width - width) / 2
            spacing: 12

            IconBadge {
                icon: "verified_user_rounded"
                tone: Qv.violet
                size: 44
            }
            QvText {
                objectName: "consent-gate-title"
                width: parent.width
                text: root.terms ? qsTr("Updated terms") : qsTr("Please read and answer")
                textStyle: Qv.HeadlineSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                text: root.terms ? qsTr("Your coaching has updated its Terms & Conditions. Please read them and accept to carry on.")
                                 : qsTr("Your coaching needs your consent before you continue.")
                textStyle: Qv.BodyMedium
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ConsentCard {
                width: parent.width
                consent: root.consent
            }
            QvButton {
                objectName: "consent-later"
                visible: root.canPutOff
                anchors.horizontalCenter: parent.horizontalCenter
                kind: "text"
                text: qsTr("Not now")
                onClicked: root.putOff()
            }
        }
    }
}
