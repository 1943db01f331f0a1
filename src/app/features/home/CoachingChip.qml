import QtQuick
import Quorvel

// The active coaching on the hero: a translucent capsule with a school
// glyph, the label and, with several coachings, an expand glyph. A tap opens
// the coaching picker (with one coaching too).
Pressable {
    id: root

    required property string label
    property bool manyCoachings: false

    // Room around the label: the padding, the school glyph and its gap, and
    // the expand glyph with its gap.
    readonly property bool wide: Adaptive.isWide
    readonly property real chrome: 14 + 18 + 8 + (manyCoachings ? 8 + 18 : 0) + 14

    implicitWidth: chrome + labelText.implicitWidth
    implicitHeight: 36
    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: openPicker()
    Keys.onReturnPressed: openPicker()
    Keys.onSpacePressed: openPicker()
    onTapped: openPicker()

    function openPicker() {
        picker.active = true;
        (picker.item as CoachingPicker).open();
    }

    Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.14)
        border.color: Qt.rgba(1, 1, 1, root.activeFocus ? 0.6 : 0.16)
        border.width: 1

        Row {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Icon {
                name: "school_rounded"
                size: 18
                color: Qv.mint
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: labelText
                objectName: "coaching-chip"
                width: Math.max(0, Math.min(implicitWidth, root.width - root.chrome))
                text: root.label
                textFormat: Text.PlainText
                font: Qv.font(Qv.LabelLarge)
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                objectName: "coaching-chip-expand"
                visible: root.manyCoachings
                name: "expand_more_rounded"
                size: 18
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        // Made the first time it is asked for: as a popup it would otherwise
        // be built, every row of it, with each chip.
        Loader {
            id: picker
            active: false
            sourceComponent: CoachingPicker {
                wide: root.wide
            }
        }
    }
}
