import QtQuick
import QtQuick.Controls
import Quorvel

// The student's own talk: a line saying how the voice stands (muted by the
// teacher on red, live on green, else near-black), the advice to use
// earphones, a microphone switch and "End".
Rectangle {
    id: root

    required property LiveRoomController controller
    readonly property bool micOn: controller.micOn
    readonly property string line: LiveRoomCardHelpers.talkLine(controller.talkMuted, micOn, controller.voice)

    objectName: "live-talk-bar"
    implicitHeight: Math.max(56, texts.implicitHeight + 20)
    radius: 14
    color: line === "muted" ? Qv.danger : line === "live" ? Qv.positive : Qt.rgba(0.06, 0.06, 0.1, 0.92)

    MouseArea {
        anchors.fill: parent
    }

    Icon {
        id: lead
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        name: root.controller.talkMuted || !root.micOn ? "mic_off" : "mic"
        size: 22
        color: "white"
    }
    Column {
        id: texts
        anchors.left: lead.right
        anchors.leftMargin: 10
        anchors.right: mic.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        QvText {
            objectName: "live-talk-line"
            width: parent.width
            text: LiveRoomCardHelpers.talkLineText(root.controller.talkMuted, root.micOn, root.controller.voice, Kit.language)
            textStyle: Qv.LabelLarge
            fontWeight: Font.Bold
            color: "white"
        }
        QvText {
            width: parent.width
            text: qsTr("Use earphones so your voice does not echo.")
            textStyle: Qv.BodySmall
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }
    AbstractButton {
        id: mic
        objectName: "live-talk-mic"
        readonly property string tip: root.micOn ? qsTr("Turn the microphone off") : qsTr("Turn the microphone on")
        anchors.right: end.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.text: tip
        onClicked: root.controller.switchMic(!root.micOn)
        contentItem: Icon {
            name: root.micOn ? "mic" : "mic_off"
            size: 22
            color: "white"
        }
        background: Rectangle {
            radius: 20
            color: mic.hovered ? Qt.rgba(1, 1, 1, 0.24) : Qt.rgba(1, 1, 1, 0.14)
            border.width: mic.activeFocus ? 2 : 0
            border.color: "white"
        }
    }
    AbstractButton {
        id: end
        objectName: "live-talk-end"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        width: endLabel.implicitWidth + 32
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: endLabel.text
        onClicked: root.controller.hangUp()
        contentItem: QvText {
            id: endLabel
            text: qsTr("End")
            textStyle: Qv.LabelLarge
            fontWeight: Font.Bold
            color: Qv.danger
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
        background: Rectangle {
            radius: 18
            color: end.hovered ? Qv.dangerSoft : "white"
            border.width: end.activeFocus ? 2 : 0
            border.color: Qv.ink
        }
    }
}
