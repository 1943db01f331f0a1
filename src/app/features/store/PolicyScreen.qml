import QtQuick
import QtQuick.Controls
import Quorvel

// A policy's whole text as a page over the app, with Back and the title in
// its bar; the student can select and copy the text. Made by its owner over
// the window and opened (`open()`); it removes itself once closed:
//
//     policyScreen.createObject(Window.contentItem, {title: t, text: body}).open()
Popup {
    id: root

    required property string title
    required property string text

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: root.destroy()

    background: Rectangle {
        color: Qv.canvas
    }

    contentItem: Item {
        objectName: "policy-screen"

        Shortcut {
            sequences: ["Alt+Left", "Back"]
            enabled: root.opened
            onActivated: root.close()
        }

        Rectangle {
            id: bar
            width: parent.width
            height: 56
            color: "white"

            QvButton {
                id: back
                objectName: "policy-back"
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                kind: "text"
                iconName: "arrow_back"
                leftPadding: 10
                rightPadding: 10
                onClicked: root.close()
                Accessible.name: qsTr("Back")
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: back.right
                anchors.right: parent.right
                anchors.leftMargin: 8
                anchors.rightMargin: 16
                text: root.title
                textStyle: Qv.TitleMedium
                maximumLineCount: 1
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                Accessible.role: Accessible.Heading
            }
        }

        Flickable {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: body.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            PolicyText {
                id: body
                objectName: "policy-body"
                x: 20
                y: 20
                width: Math.min(parent.width - 40, 760)
                text: root.text
                selectable: true
            }
        }
    }
}
