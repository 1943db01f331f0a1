import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// A message's meta line: the pin, the time and, on own messages where the
// chat shows them, the delivery tick (one grey check sent, two blue seen).
// Over a photo it is white with a dark shadow.
Row {
    id: root

    required property chatMessage message
    property bool showTicks: false
    property bool onPhoto: false
    readonly property color ink: onPhoto ? "white" : ChatLook.meta
    readonly property bool ticked: message.mine && showTicks && !message.deleted
    // The soft shadow is a shader effect; where the scene draws without
    // shaders (the software renderer) it would hide the line, so the marks
    // get a dark outline instead.
    readonly property bool shadowed: onPhoto && GraphicsInfo.api !== GraphicsInfo.Software
    readonly property int outline: onPhoto && !shadowed ? Text.Outline : Text.Normal
    readonly property color outlineColor: Qt.rgba(0, 0, 0, 0.54)

    spacing: 3
    layer.enabled: shadowed
    layer.effect: DropShadow {
        color: Qt.rgba(0, 0, 0, 0.54)
        radius: 3
        samples: 7
    }

    Icon {
        objectName: "meta-pin-" + root.message.id
        anchors.verticalCenter: parent.verticalCenter
        visible: root.message.pinned
        name: "push_pin_rounded"
        size: 12
        color: root.ink
        style: root.outline
        styleColor: root.outlineColor
    }
    QvText {
        objectName: "meta-time-" + root.message.id
        anchors.verticalCenter: parent.verticalCenter
        text: ChatLook.clock(root.message.at, Kit.language)
        textStyle: Qv.LabelSmall
        fontSize: 11
        fontWeight: 400
        wrapMode: Text.NoWrap
        color: root.ink
        style: root.outline
        styleColor: root.outlineColor
    }
    Icon {
        objectName: (root.message.seen ? "tick-seen-" : "tick-sent-") + root.message.id
        anchors.verticalCenter: parent.verticalCenter
        visible: root.ticked
        name: root.message.seen ? "done_all_rounded" : "done_rounded"
        size: 15
        color: root.message.seen && !root.onPhoto ? ChatLook.seen : root.ink
        style: root.outline
        styleColor: root.outlineColor
    }
}
