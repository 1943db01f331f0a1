import QtQuick
import Quorvel

// The narrow layout's navigation: a bar floating over the bottom of the
// tabs. `items` are {icon, selectedIcon, label, badge}; a tap says
// `selected`, also for the entry already selected.
//
// The kit's FloatingNavBar takes this file's place once the kit has it; this
// is a plain stand-in with the same entries, keys and signal.
Item {
    id: root

    required property var items
    required property int index
    signal selected(int tab)

    Rectangle {
        id: bar
        objectName: "homeFloatingBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 10
        height: 72
        radius: 26
        color: Qt.rgba(Qv.navy.r, Qv.navy.g, Qv.navy.b, 0.94)
        border.color: Qt.rgba(1, 1, 1, 0.08)

        Row {
            x: 4
            width: parent.width - 8
            height: parent.height

            Repeater {
                model: root.items
                delegate: Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool isSelected: index === root.index

                    objectName: "nav-" + index
                    width: bar.width / root.items.length - 8 / root.items.length
                    height: bar.height
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.label
                    Accessible.checked: isSelected
                    Accessible.onPressAction: root.selected(index)
                    Keys.onReturnPressed: root.selected(index)
                    Keys.onSpacePressed: root.selected(index)

                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 46
                            height: 32
                            radius: 12
                            color: entry.isSelected ? Qv.violet : "transparent"
                            Icon {
                                anchors.centerIn: parent
                                name: entry.isSelected ? entry.modelData.selectedIcon : entry.modelData.icon
                                size: 21
                                color: entry.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.6)
                            }
                            CountBadge {
                                objectName: "nav-badge-" + entry.index
                                visible: entry.modelData.badge > 0
                                count: entry.modelData.badge
                                x: parent.width - width - 2 + width / 2
                                y: -4
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, entry.width - 4)
                            text: entry.modelData.label
                            textFormat: Text.PlainText
                            font: Qv.fontWith(Qv.LabelMedium, 10.5, entry.isSelected ? 800 : 600)
                            color: entry.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.54)
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.selected(entry.index)
                    }
                }
            }
        }
    }
}
