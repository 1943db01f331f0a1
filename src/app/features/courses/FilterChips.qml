import QtQuick
import Quorvel

// A row of filter chips that scrolls sideways; `selected` is the index of
// the chosen one. A tap says `chosen` with the chip's index.
ListView {
    id: root

    required property var labels
    required property int selected
    signal chosen(int index)

    height: 52
    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: 20
    rightMargin: 20
    topMargin: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: labels
    delegate: CourseChip {
        required property string modelData
        required property int index
        objectName: root.objectName + "-" + index
        label: modelData
        selected: index === root.selected
        onTapped: root.chosen(index)
    }
}
