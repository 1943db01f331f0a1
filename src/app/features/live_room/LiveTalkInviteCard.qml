import QtQuick
import QtQuick.Controls
import Quorvel

// A teacher's invitation to speak: who invites, that the whole class hears,
// a ring and line counting down the time to answer, and "Not now" and
// "Accept". While an acceptance is on its way both buttons rest and Accept
// spins.
Rectangle {
    id: root

    required property string teacherName
    // The time left to answer, ms.
    required property real leftMs
    property bool busy: false
    signal accepted
    signal declined

    readonly property int seconds: LiveRoomCardHelpers.inviteSeconds(leftMs)

    objectName: "live-talk-invite"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: "white"
    border.width: 1
    border.color: Qv.line

    // The card takes its taps; the page under it keeps the rest.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        Row {
            width: parent.width
            spacing: 14

            Item {
                width: 48
                height: 48

                Canvas {
                    id: ring
                    objectName: "live-talk-ring"
                    readonly property real share: LiveRoomCardHelpers.inviteRing(root.leftMs)
                    anchors.fill: parent
                    onShareChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d");
                        ctx.reset();
                        ctx.lineWidth = 4;
                        ctx.strokeStyle = Qv.line;
                        ctx.beginPath();
                        ctx.arc(24, 24, 22, 0, 2 * Math.PI);
                        ctx.stroke();
                        if (ring.share > 0) {
                            ctx.strokeStyle = Qv.violet;
                            ctx.beginPath();
                            ctx.arc(24, 24, 22, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * ring.share);
                            ctx.stroke();
                        }
                    }
                }
                Icon {
                    anchors.centerIn: parent
                    name: "mic"
                    size: 22
                    color: Qv.violet
                }
            }
            Column {
                width: parent.width - 62
                spacing: 2
                anchors.verticalCenter: parent.verticalCenter

                QvText {
                    objectName: "live-talk-title"
                    width: parent.width
                    text: LiveRoomCardHelpers.inviteTitle(root.teacherName, Kit.language)
                    textStyle: Qv.TitleMedium
                    fontWeight: Font.Bold
                    color: Qv.ink
                }
                QvText {
                    width: parent.width
                    text: qsTr("Your voice goes to the whole class.")
                    textStyle: Qv.BodyMedium
                    color: Qv.muted
                }
                QvText {
                    objectName: "live-talk-countdown"
                    width: parent.width
                    text: LiveRoomCardHelpers.inviteCountdown(root.seconds, Kit.language)
                    textStyle: Qv.LabelLarge
                    fontWeight: Font.DemiBold
                    color: Qv.violet
                }
            }
        }
        Row {
            id: buttons
            width: parent.width
            spacing: 12

            QvButton {
                objectName: "live-talk-decline"
                width: (buttons.width - buttons.spacing) / 2
                kind: "outlined"
                enabled: !root.busy
                text: qsTr("Not now")
                onClicked: root.declined()
            }
            QvButton {
                objectName: "live-talk-accept"
                width: (buttons.width - buttons.spacing) / 2
                enabled: !root.busy
                iconName: root.busy ? "" : "mic"
                text: qsTr("Accept")
                onClicked: root.accepted()

                BusyIndicator {
                    objectName: "live-talk-accepting"
                    visible: root.busy
                    running: root.busy
                    width: 20
                    height: 20
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
