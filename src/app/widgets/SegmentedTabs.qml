import QtQuick
import Quorvel

// A segmented switch: equal segments on a pale track, a white thumb under
// the selected one. A tap reports the segment's index, also when it is
// already selected.
Rectangle {
    id: root

    required property var labels
    required property int index
    signal changed(int index)

    readonly property real segmentWidth: labels.length > 0 ? (width - 8) / labels.length : 0

    implicitHeight: 48
    implicitWidth: 300
    radius: 16
    color: "#ECEAF4"

    Item {
        id: thumb
        objectName: "segmentThumb"
        x: 4 + root.index * root.segmentWidth
        y: 4
        width: root.segmentWidth
        height: root.height - 8

        Behavior on x {
            NumberAnimation {
                duration: 320
                easing.type: Easing.OutCubic
            }
        }
        CardShadow {
            anchors.fill: parent
            radius: 12
            strength: 0.8
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "white"
        }
    }

    Row {
        x: 4
        y: 4
        Repeater {
            model: root.labels

            Item {
                id: segment
                required property int index
                required property string modelData
                readonly property bool selected: index === root.index

                objectName: "segment-" + index
                width: root.segmentWidth
                height: root.height - 8
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.checked: selected
                Accessible.onPressAction: root.changed(index)

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    text: segment.modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Qv.fontWith(Qv.LabelMedium, 0, segment.selected ? 800 : 600)
                    color: segment.selected ? Qv.ink : Qv.muted
                    Behavior on color {
                        ColorAnimation {
                            duration: 180
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.changed(segment.index)
                }
            }
        }
    }
}
