import QtQuick
import Quorvel

// One row of the about page's links: a leading icon, the title and a
// trailing icon (an outside link's or a chevron); the whole row is a button.
Item {
    id: root

    required property string icon
    required property string title
    property string trailing: "chevron_right"

    signal activated

    implicitHeight: 56
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onSpacePressed: root.activated()

    Rectangle {
        anchors.fill: parent
        color: tap.pressed || root.activeFocus ? Qv.canvas : "transparent"
        radius: Qv.controlRadius
    }
    Icon {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 22
        color: Qv.violet
    }
    QvText {
        x: 40
        width: parent.width - 40 - 36
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: Qv.BodyLarge
        elide: Text.ElideRight
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        name: root.trailing
        size: 20
        color: Qv.muted
    }
    TapHandler {
        id: tap
        onTapped: root.activated()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
