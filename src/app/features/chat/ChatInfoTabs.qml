import QtQuick
import Quorvel

// The pill tabs of a group's chat info, sharing the width; the selected one
// is a white pill with a thin border.
Item {
    id: root

    required property var labels
    required property int selected
    signal select(int index)

    x: 16
    width: parent ? parent.width - 32 : 0
    implicitHeight: row.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.05)
    }
    Row {
        id: row
        x: 4
        y: 4
        width: parent.width - 8

        Repeater {
            model: root.labels

            delegate: Rectangle {
                id: tab

                required property string modelData
                required property int index
                readonly property bool chosen: index === root.selected

                objectName: "info-tab-" + index
                width: row.width / Math.max(1, root.labels.length)
                implicitHeight: label.implicitHeight + 18
                height: implicitHeight
                radius: height / 2
                color: chosen ? "white" : "transparent"
                border.width: chosen || activeFocus ? 1 : 0
                border.color: activeFocus ? Qv.violet : ChatInfoLook.line
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: chosen
                Accessible.onPressAction: root.select(index)
                Keys.onReturnPressed: root.select(index)
                Keys.onSpacePressed: root.select(index)

                Behavior on color {
                    ColorAnimation {
                        duration: Qv.reducedMotion ? 0 : 200
                    }
                }
                QvText {
                    id: label
                    x: 18
                    width: parent.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: tab.modelData
                    textStyle: Qv.LabelLarge
                    fontWeight: tab.chosen ? 700 : 600
                    color: tab.chosen ? ChatInfoLook.ink : ChatInfoLook.secondary
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.select(tab.index)
                }
            }
        }
    }
}
