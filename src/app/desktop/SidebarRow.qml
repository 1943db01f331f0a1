import QtQuick
import QtQuick.Controls
import Quorvel

// One entry of the desktop sidebar: glyph and label (collapsed: the glyph
// alone, the label as its tooltip), the selected fill, and a count badge
// when `badge` is above 0. `subtle` is the quieter collapse row.
Item {
    id: root

    required property string icon
    required property string label
    property bool selected: false
    property bool collapsed: false
    property int badge: 0
    property string badgeKey
    property bool subtle: false
    signal tapped

    readonly property color tone: selected ? Qv.violet : subtle ? Qv.muted : Qv.ink

    implicitHeight: 38
    implicitWidth: 200
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: selected
    Accessible.checked: selected
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()
    ToolTip.visible: collapsed && area.containsMouse
    ToolTip.text: label
    ToolTip.delay: 400

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.selected ? Qv.violetSoft
             : area.containsMouse || root.activeFocus ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.05)
             : "transparent"
    }
    Icon {
        id: glyph
        x: root.collapsed ? (root.width - width) / 2 : 10
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 20
        color: root.tone
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: badgeBubble.visible && !root.collapsed ? badgeBubble.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.collapsed
        text: root.label
        textFormat: Text.PlainText
        font: root.subtle ? Qv.font(Qv.BodySmall) : Qv.fontWith(Qv.BodyMedium, 0, root.selected ? 600 : 500)
        color: root.tone
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    CountBadge {
        id: badgeBubble
        objectName: root.badgeKey
        visible: root.badge > 0
        count: root.badge
        x: root.collapsed ? glyph.x + glyph.width - width / 2 : root.width - width - 8
        y: root.collapsed ? glyph.y - 6 : (root.height - height) / 2
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
