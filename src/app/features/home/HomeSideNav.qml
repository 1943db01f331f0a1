import QtQuick
import Quorvel

// The wide layout's navigation outside the desktop layout: a dark column
// with the app's name and one row per entry. `items` are {icon,
// selectedIcon, label, badge}; a tap says `selected`.
//
// The kit's SideNav takes this file's place once the kit has it; this is a
// plain stand-in with the same entries, keys and signal.
Rectangle {
    id: root

    required property var items
    required property int index
    signal selected(int tab)

    objectName: "homeSideNav"
    implicitWidth: 236
    width: 236
    color: Qv.navy

    Column {
        x: 14
        y: 22
        width: parent.width - 28
        spacing: 6

        Row {
            spacing: 10
            leftPadding: 6
            bottomPadding: 20
            Image {
                width: 38
                height: 38
                source: "qrc:/assets/brand/mark.png"
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            Text {
                width: root.width - 28 - 12 - 48
                anchors.verticalCenter: parent.verticalCenter
                text: StudentApp.title
                textFormat: Text.PlainText
                font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Repeater {
            model: root.items
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                readonly property bool isSelected: index === root.index

                objectName: "nav-" + index
                width: parent.width
                height: 48
                radius: 14
                color: isSelected ? Qv.violet : area.containsMouse ? Qt.rgba(1, 1, 1, 0.07) : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.checked: isSelected
                Accessible.onPressAction: root.selected(index)
                Keys.onReturnPressed: root.selected(index)
                Keys.onSpacePressed: root.selected(index)

                Icon {
                    id: glyph
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    name: entry.isSelected ? entry.modelData.selectedIcon : entry.modelData.icon
                    size: 22
                    color: entry.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.7)
                }
                Text {
                    anchors.left: glyph.right
                    anchors.leftMargin: 14
                    anchors.right: badge.visible ? badge.left : parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.label
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.BodyLarge, 15, entry.isSelected ? 700 : 500)
                    color: entry.isSelected ? "white" : Qt.rgba(1, 1, 1, 0.7)
                    elide: Text.ElideRight
                }
                CountBadge {
                    id: badge
                    objectName: "nav-badge-" + entry.index
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.modelData.badge > 0
                    count: entry.modelData.badge
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.selected(entry.index)
                }
            }
        }
    }
}
