import QtQuick
import Quorvel

// The standard card: `color` fill (white by default) with the card shadow
// when the fill is exactly opaque white, corners of `radius`, `padding`
// inside. When `tappable` the whole card is pressable and says `tapped`.
Item {
    id: root

    default property Item child
    property bool tappable: false
    signal tapped
    required property real padding
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property color color: "white"
    property real radius: Qv.cardRadius
    // The shadow's strength (1 is the shared card shadow).
    property real shadowStrength: 1

    readonly property bool shadowed: Qt.colorEqual(color, "#FFFFFFFF")

    implicitWidth: (child ? child.implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: (child ? child.implicitHeight : 0) + topPadding + bottomPadding
    Accessible.role: tappable ? Accessible.Button : Accessible.Grouping
    Accessible.onPressAction: if (tappable) tapped()
    activeFocusOnTab: tappable
    Keys.onReturnPressed: if (tappable) tapped()
    Keys.onSpacePressed: if (tappable) tapped()

    Pressable {
        anchors.fill: parent
        tappable: root.tappable
        onTapped: root.tapped()

        Item {
            CardShadow {
                anchors.fill: parent
                visible: root.shadowed
                radius: root.radius
                strength: root.shadowStrength
            }
            Rectangle {
                id: box
                objectName: "cardBox"
                anchors.fill: parent
                radius: root.radius
                color: root.color
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet
            }
            Item {
                id: holder
                anchors.fill: parent
                anchors.leftMargin: root.leftPadding
                anchors.rightMargin: root.rightPadding
                anchors.topMargin: root.topPadding
                anchors.bottomMargin: root.bottomPadding
            }
        }
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
