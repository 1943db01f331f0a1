import QtQuick
import Quorvel

// One answer option: its letter (or a tick or cross once judged) in a round
// badge, and its text, coloured by its state; the right one grows a little.
Pressable {
    id: root

    required property string letter
    required property string text
    // A ChallengePlayController.TileState.
    required property int look
    property bool locked: false

    readonly property bool rightOne: look === ChallengePlayController.Right
    readonly property bool wrongOne: look === ChallengePlayController.Wrong
    readonly property bool dim: look === ChallengePlayController.Dim

    tappable: !locked
    implicitHeight: Math.max(60, label.implicitHeight + 28)
    activeFocusOnTab: tappable
    Accessible.role: Accessible.Button
    Accessible.name: root.letter + ". " + root.text
    Accessible.onPressAction: if (root.tappable) root.tapped()
    Keys.onReturnPressed: if (root.tappable) root.tapped()
    Keys.onSpacePressed: if (root.tappable) root.tapped()

    Rectangle {
        id: tile
        anchors.fill: parent
        radius: 16
        color: root.look === ChallengePlayController.Picked ? Qv.violet
             : root.rightOne ? Qv.success
             : root.wrongOne ? Qv.danger
             : root.dim ? Qt.rgba(1, 1, 1, 0.06) : Qt.rgba(1, 1, 1, 0.12)
        border.width: root.activeFocus ? 2.5 : root.look === ChallengePlayController.Idle ? 1 : 0
        border.color: root.activeFocus ? Qv.mint : Qt.rgba(1, 1, 1, 0.18)
        scale: root.rightOne ? 1.03 : 1
        Behavior on color {
            ColorAnimation {
                duration: 320
            }
        }
        Behavior on scale {
            enabled: !Qv.reducedMotion
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutElastic
            }
        }

        Rectangle {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.18)
            Icon {
                anchors.centerIn: parent
                visible: root.rightOne || root.wrongOne
                name: root.rightOne ? "check_rounded" : "close_rounded"
                size: 18
                color: "white"
            }
            QvText {
                anchors.centerIn: parent
                visible: !root.rightOne && !root.wrongOne
                color: root.dim ? Qt.rgba(1, 1, 1, 0.54) : "white"
                textStyle: Qv.LabelLarge
                fontWeight: Font.Bold
                wrapMode: Text.NoWrap
                text: root.letter
                Accessible.ignored: true
            }
        }
        QvText {
            id: label
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: root.dim ? Qt.rgba(1, 1, 1, 0.54) : "white"
            textStyle: Qv.BodyLarge
            fontWeight: Font.DemiBold
            // No room under the last line, so the text sits level with its
            // badge.
            lineHeight: 1
            text: root.text
            horizontalAlignment: Bidi.rightToLeft(root.text) ? Text.AlignRight : Text.AlignLeft
            Accessible.ignored: true
        }
    }
}
