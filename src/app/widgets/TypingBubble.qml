import QtQuick
import Quorvel

// The bubble the room shows while someone types: three dots that rise and
// darken in turn, each once every 1.2 s, on the left like others' messages,
// with the typer's face beside it when given. The dots play a few loops when
// the bubble shows and on each new sign of typing (`beat` changes), then
// rest, so a room left alone draws nothing.
Item {
    id: root

    property Component avatar: null
    // Changes with every sign that the typer goes on typing.
    property int beat: 0
    // Where the dots are in their loop (0 to 1); runs by itself.
    property real progress

    objectName: "chat-typing"
    implicitHeight: 6 + bubble.height + 2
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("typing…")
    onBeatChanged: if (gate.running) dots.restart()

    LoopGate {
        id: gate
        item: root
    }

    NumberAnimation on progress {
        id: dots
        from: 0
        to: 1
        duration: 1200
        loops: gate.plays
        running: gate.running
    }

    Loader {
        x: 8
        y: bubble.y + bubble.height - height
        active: root.avatar !== null
        sourceComponent: root.avatar
    }
    Item {
        id: bubble
        x: root.avatar !== null ? 8 + 30 + 4 : 8
        y: 6
        width: dotsPainter.width + 28
        height: dotsPainter.height + 24

        CardShadow {
            anchors.fill: parent
            radius: 16
            strength: 0.4
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: ChatLook.otherFill
        }
        TypingDotsPainter {
            id: dotsPainter
            objectName: "chat-typing-dots"
            x: 14
            y: 12
            width: implicitWidth
            height: implicitHeight
            progress: root.progress
        }
    }
}
