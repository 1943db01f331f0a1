import QtQuick
import Quorvel

// One answer option: its letter and text on a tile whose colours follow its
// look ("idle", "picked", "dim", "correct", "wrong"). A tap chooses it while
// `active`. A wrong tile with a `shakeKey` shakes once when it turns wrong.
Pressable {
    id: root

    required property string letter
    required property string text
    required property string look
    property bool active: false
    property string shakeKey: ""
    // How often it has shaken: at most once in its life, for its question.
    property int shakeCount: 0
    property real shakeT: 1

    readonly property color fill: look === "picked" ? LiveTestLook.violet
                                : look === "correct" ? LiveTestLook.greenFill
                                : look === "wrong" ? LiveTestLook.red
                                : look === "dim" ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(1, 1, 1, 0.12)
    readonly property color edge: look === "picked" ? LiveTestLook.teal
                                : look === "correct" ? LiveTestLook.green
                                : look === "wrong" ? LiveTestLook.pink
                                : look === "dim" ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.3)
    readonly property color ink: look === "dim" ? Qt.rgba(1, 1, 1, 0.54) : "white"
    readonly property color letterInk: look === "idle" ? LiveTestLook.amber : ink

    function shakeOnce() {
        if (look !== "wrong" || shakeKey === "" || shakeCount > 0 || Qv.reducedMotion)
            return;
        shakeCount += 1;
        shake.start();
    }

    tappable: active
    implicitHeight: Math.max(48, row.implicitHeight + 24)
    activeFocusOnTab: active
    Accessible.role: Accessible.Button
    Accessible.name: letter + ". " + text
    Accessible.onPressAction: if (root.active) root.tapped()
    Keys.onReturnPressed: if (root.active) root.tapped()
    Keys.onSpacePressed: if (root.active) root.tapped()
    onLookChanged: shakeOnce()
    onShakeKeyChanged: shakeOnce()
    Component.onCompleted: shakeOnce()
    transform: Translate {
        x: Math.sin(6 * Math.PI * root.shakeT) * 9 * (1 - root.shakeT)
    }

    Rectangle {
        radius: 12
        color: root.fill
        border.width: root.activeFocus ? 2.5 : 1.5
        border.color: root.edge
        Behavior on color { ColorAnimation { duration: 180 } }
        Behavior on border.color { ColorAnimation { duration: 180 } }

        // Inside the tile: the pressable's own children are its one child.
        NumberAnimation {
            id: shake
            target: root
            property: "shakeT"
            from: 0
            to: 1
            duration: 550
        }

        Row {
            id: row
            x: 14
            width: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            QvText {
                id: letterText
                text: root.letter
                textStyle: Qv.TitleMedium
                fontWeight: 800
                wrapMode: Text.NoWrap
                color: root.letterInk
                Accessible.ignored: true
                Behavior on color { ColorAnimation { duration: 180 } }
            }
            QvText {
                width: row.width - letterText.width - 10 - (mark.visible ? 30 : 0)
                text: root.text
                textStyle: Qv.BodyLarge
                fontWeight: Font.DemiBold
                color: root.ink
                Accessible.ignored: true
                Behavior on color { ColorAnimation { duration: 180 } }
            }
            Icon {
                id: mark
                visible: root.look === "correct" || root.look === "wrong"
                name: root.look === "correct" ? "check_rounded" : "close_rounded"
                size: 20
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
