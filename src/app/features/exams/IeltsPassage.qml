import QtQuick
import QtQuick.Controls
import Quorvel

// An IELTS reading passage whose words the student can select and mark.
// "Highlight" sits first in the selection's menu (right click) and in the
// header while words are selected; "Clear highlights" removes them all.
Rectangle {
    id: root

    required property string passage
    required property list<charRange> highlights
    required property bool scrollable
    readonly property bool selecting: passageText.selectionStart !== passageText.selectionEnd
    signal highlightAsked(int start, int end)
    signal clearAsked

    function highlightSelection() {
        if (!selecting)
            return;
        root.highlightAsked(Math.min(passageText.selectionStart, passageText.selectionEnd),
                            Math.max(passageText.selectionStart, passageText.selectionEnd));
        passageText.deselect();
        menu.close();
    }

    implicitHeight: header.height + (scrollable ? 0 : passageText.implicitHeight) + 40
    radius: 18
    color: "white"
    border.color: Qv.line
    border.width: 1

    Item {
        id: header
        x: 20
        y: 14
        width: parent.width - 40
        height: 40

        Icon {
            id: book
            name: "menu_book"
            size: 20
            color: Qv.teal
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            id: title
            anchors.left: book.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Passage")
            textStyle: Qv.TitleSmall
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            anchors.left: title.right
            anchors.leftMargin: 12
            anchors.right: actions.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.highlights.length === 0 && !root.selecting
            text: qsTr("Select words to highlight them")
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            QvButton {
                objectName: "highlight-selection"
                visible: root.selecting
                kind: "text"
                iconName: "border_color"
                text: qsTr("Highlight")
                onClicked: root.highlightSelection()
            }
            QvButton {
                objectName: "clear-highlights"
                visible: root.highlights.length > 0
                kind: "text"
                text: qsTr("Clear highlights")
                onClicked: root.clearAsked()
            }
        }
    }

    Flickable {
        id: scroll
        objectName: "passage-scroll"
        anchors.top: header.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        clip: true
        interactive: root.scrollable
        contentWidth: width
        contentHeight: passageText.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            visible: root.scrollable
        }

        TextEdit {
            id: passageText
            objectName: "passage-text"
            width: scroll.width
            text: root.passage
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Qv.font(Qv.BodyLarge)
            color: Qv.ink
            selectionColor: Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.3)
            selectedTextColor: Qv.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: passageText.text

            PassageHighlighter {
                document: passageText.textDocument
                ranges: root.highlights
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => menu.popup()
            }
        }
    }

    Menu {
        id: menu
        MenuItem {
            objectName: "menu-highlight"
            enabled: root.selecting
            text: qsTr("Highlight")
            onTriggered: root.highlightSelection()
        }
        MenuItem {
            enabled: root.selecting
            text: qsTr("Copy")
            onTriggered: passageText.copy()
        }
        MenuItem {
            text: qsTr("Select all")
            onTriggered: passageText.selectAll()
        }
    }
}
