import QtQuick
import Quorvel

// A stand-in for the room's poll card: its question only.
Item {
    id: root

    property LiveRoomController controller
    property livePoll poll
    property bool dark: false
    property bool dismissable: false
    signal dismissed

    implicitHeight: question.implicitHeight + 16

    QvText {
        id: question
        x: 8
        y: 8
        width: root.width - 16
        text: root.poll.question
        color: root.dark ? "white" : Qv.ink
    }
}
