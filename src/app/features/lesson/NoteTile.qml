import QtQuick
import QtQuick.Controls
import Quorvel

// One timed note: its time badge ("Whole topic" without a moment; a tap on a
// timed note seeks there), title, description and the menu "Edit note" /
// "Delete note".
QvCard {
    id: root

    required property string noteId
    required property int atSeconds
    required property string title
    required property string body

    signal seekRequested(int second)
    signal editRequested
    signal deleteRequested

    readonly property string label: (atSeconds >= 0 ? VideoKit.clock(atSeconds * 1000) : qsTr("Whole topic"))
                                    + ", " + title

    objectName: "note-" + noteId
    padding: 14
    radius: Qv.desktop ? 8 : 18
    tappable: root.atSeconds >= 0
    onTapped: root.seekRequested(root.atSeconds)
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Item {
        implicitHeight: Math.max(badge.height, texts.implicitHeight)

        Rectangle {
            id: badge
            width: badgeText.implicitWidth + 16
            height: 26
            radius: 8
            color: Qv.navy
            QvText {
                id: badgeText
                anchors.centerIn: parent
                text: root.atSeconds >= 0 ? VideoKit.clock(root.atSeconds * 1000) : qsTr("Whole topic")
                textStyle: Qv.LabelMedium
                color: "white"
            }
        }
        Column {
            id: texts
            x: badge.width + 12
            width: parent.width - x - menuButton.width - 4
            spacing: 3
            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.Wrap
            }
            QvText {
                width: parent.width
                visible: root.body !== ""
                text: root.body
                textStyle: Qv.BodyMedium
                color: Qv.muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        ToolButton {
            id: menuButton
            objectName: "note-menu-" + root.noteId
            anchors.right: parent.right
            width: 32
            height: 32
            padding: 0
            hoverEnabled: true
            Accessible.name: qsTr("More")
            // Whose menu it is: every note has one.
            Accessible.description: root.label
            ToolTip.visible: hovered
            ToolTip.text: qsTr("More")
            ToolTip.delay: 500
            contentItem: Icon {
                name: "more_vert"
                size: 20
                color: Qv.muted
            }
            onClicked: menu.open()
            Menu {
                id: menu
                y: menuButton.height
                MenuItem {
                    objectName: "note-edit-" + root.noteId
                    height: 48
                    text: qsTr("Edit note")
                    Accessible.name: text
                    onTriggered: root.editRequested()
                }
                MenuItem {
                    objectName: "note-delete-" + root.noteId
                    height: 48
                    text: qsTr("Delete note")
                    Accessible.name: text
                    onTriggered: root.deleteRequested()
                }
            }
        }
    }
}
