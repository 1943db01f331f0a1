import QtQuick
import QtQuick.Controls
import Quorvel

// The Learn tab's dark hero: "Learning hub", the two-line headline and the
// search field, which says `searchChanged` with its text.
Aurora {
    id: root

    // The text the field starts with.
    property string initialText
    signal searchChanged(string text)

    height: content.implicitHeight + 20 + 28
    radius: 36
    roundTop: false

    Item {
        Column {
            id: content
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 0

            Overline {
                width: parent.width
                text: qsTr("Learning hub")
                color: Qv.mint
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                width: 1
                height: 6
            }
            Text {
                objectName: "learn-headline"
                width: parent.width
                text: qsTr("Everything to learn,") + "\n" + qsTr("in one calm place.")
                textFormat: Text.PlainText
                font: Qv.font(Qv.HeadlineSmall)
                color: "white"
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                width: 1
                height: 16
            }
            TextField {
                id: field
                objectName: "learn-search"
                width: parent.width
                placeholderText: qsTr("Search notes and videos…")
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.6)
                color: "white"
                font: Qv.font(Qv.BodyLarge)
                leftPadding: 44
                rightPadding: Qv.inputPaddingX
                topPadding: 12
                bottomPadding: 12
                selectByMouse: true
                Accessible.name: qsTr("Search notes and videos…")
                Component.onCompleted: text = root.initialText
                onTextChanged: root.searchChanged(text)

                background: Rectangle {
                    color: Qt.rgba(1, 1, 1, 0.1)
                    radius: Qv.controlRadius
                    border.width: field.activeFocus ? 1 : 0
                    border.color: Qv.mint
                    Icon {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: "search_rounded"
                        size: 20
                        color: Qt.rgba(1, 1, 1, 0.75)
                    }
                }
            }
        }
    }
}
