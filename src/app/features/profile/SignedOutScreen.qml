import QtQuick
import QtQuick.Layouts
import Quorvel

// The full-window notice that a coaching signed the student out: why, and
// where. Its one button only clears the notice; the sign-in was already
// dropped, so what lies beneath is where the router went after it.
Rectangle {
    id: root

    required property SignedOutNotices notices

    objectName: "signed-out-screen"
    color: Qv.canvas

    // Nothing under the notice takes input while it shows.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Item {
            Layout.fillHeight: true
        }
        IconBadge {
            Layout.alignment: Qt.AlignHCenter
            icon: "phonelink_lock"
            tone: Qv.coral
            size: 72
        }
        QvText {
            Layout.fillWidth: true
            text: qsTr("You were signed out")
            textStyle: Qv.HeadlineSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QvText {
            Layout.fillWidth: true
            text: SignedOutTexts.reason(root.notices.signedOut, Kit.language)
            textStyle: Qv.BodyLarge
            color: Qv.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QvText {
            Layout.fillWidth: true
            text: SignedOutTexts.coachingLine(root.notices.coachingLabel, Kit.language)
            textStyle: Qv.BodySmall
            color: Qv.faint
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
        QvButton {
            objectName: "signed-out-continue"
            Layout.fillWidth: true
            Layout.maximumWidth: 480
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign in again")
            onClicked: root.notices.dismiss()
        }
    }
}
