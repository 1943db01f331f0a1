import QtQuick
import Quorvel

// One tappable row of a chat info card: icon, label, an optional grey value
// and a chevron; a danger row is red and has no chevron.
Item {
    id: root

    required property string icon
    required property string label
    property string value
    property bool danger: false
    // Draws the divider above (every row but a card's first).
    property bool divided: false
    signal tapped

    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, 22) + 28
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.value !== "" ? root.label + ", " + root.value : root.label
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? Qv.pressedFill : (root.activeFocus || area.containsMouse ? Qv.canvas : "transparent")
    }
    Rectangle {
        visible: root.divided
        x: 16
        width: parent.width - 16
        height: 1
        color: ChatInfoLook.line
    }
    Icon {
        id: glyph
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 22
        color: root.danger ? ChatInfoLook.danger : ChatInfoLook.ink
    }
    QvText {
        id: labelText
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.right: valueText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        // No spacing under the line, so it centres on the icon.
        lineHeight: 1
        textStyle: Qv.BodyLarge
        color: root.danger ? ChatInfoLook.danger : ChatInfoLook.ink
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    QvText {
        id: valueText
        anchors.right: chevron.visible ? chevron.left : parent.right
        anchors.rightMargin: chevron.visible ? 4 : 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.value !== ""
        text: root.value
        lineHeight: 1
        textStyle: Qv.BodyMedium
        color: ChatInfoLook.secondary
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.danger
        width: visible ? size : 0
        name: "chevron_right"
        size: 22
        color: ChatInfoLook.secondary
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
