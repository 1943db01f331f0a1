import QtQuick
import Quorvel

// The layer of the live-class page through which the student speaks in the
// class. It lies over the whole page and takes taps only where it shows
// something: the invitation card while a teacher's invitation is open, the
// speaking bar while the student's own talk runs, a chip naming whoever
// else speaks, and a short notice once a talk ended or its voice failed.
Item {
    id: root

    property LiveRoomController controller
    // An acceptance is on its way.
    property bool busy: false
    // The time left to answer the invitation, read on the room's clock.
    property real leftMs: 0

    readonly property string talkState: controller ? controller.talkState : ""
    readonly property bool invited: talkState === "invited"
    readonly property bool speaking: talkState === "accepted" || talkState === "live"

    function tick() {
        leftMs = controller ? controller.inviteLeftMs() : 0;
    }
    // Tells of a talk that just ended, once: the room forgets it as soon as
    // it is told, whether or not there is anything to say.
    function notice() {
        if (!controller || (!controller.hasTalkEnded && controller.talkError === ""))
            return;
        const text = LiveRoomCardHelpers.talkNotice(controller.talkError, controller.talkEndedReason, Kit.language);
        controller.talkNoticed();
        if (text !== "")
            Kit.showKeyedMessage(text, "live-talk-notice");
    }

    Component.onCompleted: {
        tick();
        noticeLater.restart();
    }

    // Tells after the current frame, once the room's change has settled.
    Timer {
        id: noticeLater
        interval: 0
        onTriggered: root.notice()
    }

    // Moves the countdown while an invitation is open.
    Timer {
        objectName: "live-talk-ticker"
        interval: 250
        repeat: true
        running: root.invited
        onTriggered: root.tick()
    }
    Connections {
        target: root.controller
        function onChanged() {
            root.tick();
            if (root.controller.hasTalkEnded || root.controller.talkError !== "")
                noticeLater.restart();
        }
        function onActionFinished(action) {
            if (action === "accept")
                root.busy = false;
        }
    }

    Rectangle {
        objectName: "live-speaker-chip"
        visible: !root.speaking && root.controller !== null && root.controller.speakerName !== ""
        x: 8
        y: 8
        width: chipRow.implicitWidth + 24
        height: 36
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.6)
        Accessible.role: Accessible.StaticText
        Accessible.name: chipText.text

        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6

            Icon {
                name: "mic"
                size: 18
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                id: chipText
                text: root.controller ? LiveRoomCardHelpers.speakerText(root.controller.speakerName, Kit.language) : ""
                textStyle: Qv.LabelMedium
                color: "white"
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Loader {
        active: root.invited
        width: Math.min(440, root.width - 24)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24

        sourceComponent: LiveTalkInviteCard {
            teacherName: root.controller.teacherName
            leftMs: root.leftMs
            busy: root.busy
            onAccepted: {
                root.busy = true;
                root.controller.accept();
            }
            onDeclined: root.controller.decline()
        }
    }
    Loader {
        active: root.speaking
        width: Math.min(520, root.width - 16)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 8

        sourceComponent: LiveTalkBar {
            controller: root.controller
        }
    }
}
