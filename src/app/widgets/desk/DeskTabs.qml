import QtQuick
import Quorvel

// A row of tabs with an accent underline on the selected one; optional
// glyphs before the labels. A tap says `chosen` with the tab's index, also
// for the selected one.
Row {
    id: root

    property var labels: []
    // One glyph per label, or none at all.
    property var icons: []
    property int selected: 0
    signal chosen(int index)

    spacing: 20
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: root.labels
        delegate: Item {
            id: tab
            required property string modelData
            required property int index
            readonly property bool isSelected: index === root.selected

            objectName: "desk-tab-" + index
            implicitWidth: content.implicitWidth + 8
            implicitHeight: content.implicitHeight + 14 + 12
            activeFocusOnTab: true
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData
            Accessible.checked: isSelected
            Accessible.onPressAction: root.chosen(index)
            Keys.onReturnPressed: root.chosen(index)
            Keys.onSpacePressed: root.chosen(index)

            Row {
                id: content
                x: 4
                y: 14
                spacing: 6
                Icon {
                    visible: root.icons.length > tab.index
                    name: visible ? root.icons[tab.index] : ""
                    size: 16
                    color: tab.isSelected ? Qv.violet : Qv.muted
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: tab.modelData
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.TitleSmall, 0, tab.isSelected ? 600 : 500)
                    color: tab.isSelected ? Qv.ink : Qv.muted
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: tab.isSelected ? Qv.violet : tab.activeFocus ? Qv.deskLine : "transparent"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.chosen(tab.index)
            }
        }
    }
}
