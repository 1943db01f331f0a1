import QtQuick
import Quorvel

// One memory card: it turns about its vertical axis to show its face (at
// once under reduced motion); a found pair's cards are edged in aqua. A tap
// always reaches `tapped`: the engine decides what counts.
Item {
    id: root

    required property bool up
    required property bool matched
    required property gameFace face
    // Its place on the board, from 1, which tells the cards apart.
    required property int number
    signal tapped

    property real turn: up ? 1 : 0

    Accessible.role: Accessible.Button
    Accessible.name: up ? (face.text !== "" ? qsTr("Card %1: %2").arg(number).arg(face.text) : qsTr("Card %1, face up").arg(number))
                        : qsTr("Card %1, face down").arg(number)
    Accessible.selected: up
    Accessible.onPressAction: root.tapped()

    Behavior on turn {
        enabled: !Qv.reducedMotion
        NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
    }

    Item {
        anchors.fill: parent
        transform: Rotation {
            origin.x: root.width / 2
            origin.y: root.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: root.turn * 180
        }

        // The back, until halfway.
        GameCardBack {
            anchors.fill: parent
            visible: root.turn < 0.5
            radius: 14
            from: GameLook.cardBackFrom
            to: GameLook.cardBackTo
            edgeWidth: root.matched ? 3 : 1
            edge: root.matched ? GameLook.aqua : Qt.rgba(1, 1, 1, 0.25)

            Icon {
                anchors.centerIn: parent
                name: "question_mark_rounded"
                size: 28
                color: Qt.rgba(1, 1, 1, 0.54)
            }
        }

        // The face, turned back so that it reads the right way round.
        Rectangle {
            anchors.fill: parent
            visible: root.turn >= 0.5
            radius: 14
            color: "white"
            border.width: root.matched ? 3 : 1
            border.color: root.matched ? GameLook.aqua : Qt.rgba(1, 1, 1, 0.25)
            transform: Rotation {
                origin.x: root.width / 2
                origin.y: root.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: 180
            }

            Behavior on border.color {
                ColorAnimation { duration: Qv.reducedMotion ? 0 : 200 }
            }

            GameFaceView {
                anchors.centerIn: parent
                width: root.width * 0.8
                height: root.height * 0.8
                face: root.face
                size: root.width * 0.55
            }
        }
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
