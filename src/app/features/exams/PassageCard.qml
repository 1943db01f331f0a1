import QtQuick
import Quorvel

// A reading passage that folds away: "Passage" while open, "Read the
// passage" while folded.
Rectangle {
    id: root

    required property string passage
    property bool expanded: true

    implicitHeight: column.implicitHeight + 28
    radius: 18
    color: Qt.rgba(Qv.teal.r, Qv.teal.g, Qv.teal.b, 0.07)

    Column {
        id: column
        x: 16
        y: 14
        width: parent.width - 32
        spacing: 10

        Pressable {
            width: parent.width
            height: 32
            tappable: true
            onTapped: root.expanded = !root.expanded
            Accessible.role: Accessible.Button
            Accessible.name: header.text
            Accessible.onPressAction: root.expanded = !root.expanded

            Item {
                Icon {
                    id: book
                    name: "menu_book"
                    size: 20
                    color: Qv.teal
                    anchors.verticalCenter: parent.verticalCenter
                }
                QvText {
                    id: header
                    anchors.left: book.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.expanded ? qsTr("Passage") : qsTr("Read the passage")
                    textStyle: Qv.TitleSmall
                }
                Icon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.expanded ? "expand_less" : "expand_more"
                    size: 22
                    color: Qv.muted
                }
            }
        }
        QvText {
            objectName: "passage-text"
            visible: root.expanded
            width: parent.width
            text: root.passage
            textStyle: Qv.BodyLarge
            lineHeight: 1.5
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
