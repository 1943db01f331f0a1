import QtQuick
import Quorvel

// The flat desktop card: white, a hairline border, corners of 8, and an
// optional accent stripe down its left edge. With a `title`, a header row
// (and, with `actionLabel`, a link that says `actionTapped`) above a divider;
// then `child` inside the padding, as wide as the card.
Item {
    id: root

    property string title
    property string actionLabel
    signal actionTapped
    default property Item child
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // Transparent: no stripe.
    property color accent: "transparent"

    implicitWidth: 200
    implicitHeight: header.height + holder.height + topPadding + bottomPadding

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
        border.width: 1
        border.color: Qv.deskLine
    }
    Rectangle {
        objectName: "deskCardAccent"
        visible: root.accent.a > 0
        x: 1
        y: 1
        width: 3
        height: parent.height - 2
        radius: 1
        color: root.accent
    }

    Item {
        id: header
        objectName: "deskCardHeader"
        visible: root.title !== ""
        width: parent.width
        height: visible ? headerRow.height + 28 + 1 : 0

        Item {
            id: headerRow
            x: 18
            y: 14
            width: parent.width - 18 - 14
            height: Math.max(titleText.implicitHeight, link.implicitHeight)

            QvText {
                id: titleText
                anchors.left: parent.left
                anchors.right: link.visible ? link.left : parent.right
                anchors.rightMargin: link.visible ? 12 : 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            DeskLink {
                id: link
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.actionLabel !== ""
                label: root.actionLabel
                onTapped: root.actionTapped()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qv.deskLine
        }
    }

    Item {
        id: holder
        x: root.leftPadding
        y: header.height + root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.child ? root.child.implicitHeight : 0
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.width = Qt.binding(() => holder.width);
        }
    }
}
