import QtQuick
import Quorvel

// Quick maths (always left to right): the run of right answers, the sum with
// what is typed, and the keypad: 1-9, then minus, 0 and backspace. The
// keyboard's digits, minus and backspace type too.
Item {
    id: root

    required property GamePlayerController player

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    focus: true

    Keys.onPressed: event => {
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            board.digit(event.key - Qt.Key_0);
            event.accepted = true;
        } else if (event.key === Qt.Key_Minus) {
            board.minus();
            event.accepted = true;
        } else if (event.key === Qt.Key_Backspace) {
            board.back();
            event.accepted = true;
        }
    }

    QuickMathBoardModel {
        id: board
        player: root.player
    }

    QvText {
        id: streak
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: board.streak > 1
        text: "🔥 " + qsTr("%1 in a row").arg(board.streak)
        color: GameLook.amber
        textStyle: Qv.TitleSmall
        fontWeight: Font.Bold
    }

    Rectangle {
        id: card
        objectName: "math-problem"
        anchors.top: streak.visible ? streak.bottom : parent.top
        anchors.topMargin: streak.visible ? 8 : 0
        anchors.bottom: keypad.top
        anchors.bottomMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        radius: 20
        color: board.flash === "right" ? GameLook.rightFlash
            : board.flash === "wrong" ? GameLook.wrongFlash : Qt.rgba(1, 1, 1, 0.1)
        Accessible.role: Accessible.StaticText
        Accessible.name: board.line

        Behavior on color {
            ColorAnimation { duration: Qv.reducedMotion ? 0 : 200 }
        }

        Text {
            anchors.fill: parent
            anchors.margins: 16
            text: board.line
            textFormat: Text.PlainText
            color: "white"
            font.family: Qv.fontFamily
            font.pixelSize: 56
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            Accessible.ignored: true
        }
    }

    Grid {
        id: keypad
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 3
        spacing: 8

        readonly property real keyWidth: (width - 16) / 3

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "back"]

            Rectangle {
                id: key
                required property string modelData
                readonly property bool isDigit: modelData !== "-" && modelData !== "back"

                objectName: modelData === "back" ? "math-back" : modelData === "-" ? "math-minus" : "math-key-" + modelData
                width: keypad.keyWidth
                height: 60
                radius: 14
                color: press.pressed ? GameLook.keyPressed : "white"
                Accessible.role: Accessible.Button
                Accessible.name: modelData === "back" ? qsTr("Backspace") : modelData === "-" ? qsTr("Minus") : modelData
                Accessible.onPressAction: key.press()

                function press() {
                    if (modelData === "back")
                        board.back();
                    else if (modelData === "-")
                        board.minus();
                    else
                        board.digit(Number(modelData));
                }

                QvText {
                    anchors.centerIn: parent
                    visible: key.modelData !== "back"
                    text: key.modelData === "-" ? "−" : key.modelData
                    color: GameLook.navy
                    fontSize: 26
                    fontWeight: Font.Bold
                    Accessible.ignored: true
                }
                Icon {
                    anchors.centerIn: parent
                    visible: key.modelData === "back"
                    name: "backspace_rounded"
                    size: 26
                    color: GameLook.navy
                }
                TapHandler {
                    id: press
                    onTapped: key.press()
                }
            }
        }
    }
}
