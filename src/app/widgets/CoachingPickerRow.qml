import QtQuick
import Quorvel

// One row of the coaching picker: an icon tile, a title over a detail line
// (none when empty) and a check on the active coaching. Says `tapped`.
Item {
    id: root

    required property string iconName
    required property color tone
    required property string heading
    required property string detail
    property bool checked: false
    signal tapped

    implicitHeight: 68
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: heading
    Accessible.description: detail
    Accessible.checkable: checked
    Accessible.checked: checked
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.08)
             : area.containsMouse || root.activeFocus ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.04)
             : "transparent"
    }
    IconBadge {
        id: badge
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        icon: root.iconName
        tone: root.tone
        size: 44
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 16
        anchors.right: check.visible ? check.left : parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        QvText {
            width: parent.width
            text: root.heading
            textStyle: Qv.TitleMedium
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        QvText {
            width: parent.width
            visible: text !== ""
            text: root.detail
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Icon {
        id: check
        objectName: "coaching-check"
        visible: root.checked
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        name: "check_circle_rounded"
        size: 24
        color: Qv.violet
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
