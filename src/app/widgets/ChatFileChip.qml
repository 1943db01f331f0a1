import QtQuick
import Quorvel

// A file attachment: the PDF badge, the file's name and its size; a tap
// opens it outside the app, and a file that does not open says so.
Rectangle {
    id: root

    required property chatMessage message

    objectName: "chat-file-" + message.id
    implicitWidth: 34 + 10 + Math.max(fileName.implicitWidth, fileLine.implicitWidth) + 20
    implicitHeight: Math.max(40, texts.implicitHeight) + 16
    radius: 8
    color: Qt.rgba(0, 0, 0, message.mine ? 0.05 : 0.035)
    border.width: activeFocus ? 2 : 0
    border.color: Qv.violet
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: fileName.text
    Keys.onReturnPressed: opener.open(root.message.url)
    Keys.onSpacePressed: opener.open(root.message.url)

    ChatFileOpener {
        id: opener
        onFailed: Kit.showMessage(qsTr("Something went wrong."))
    }
    TapHandler {
        onTapped: opener.open(root.message.url)
    }
    Rectangle {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 40
        radius: 6
        color: ChatLook.fileBadge

        QvText {
            anchors.centerIn: parent
            text: "PDF"
            textStyle: Qv.LabelSmall
            fontWeight: 800
            color: "white"
            Accessible.ignored: true
        }
    }
    Column {
        id: texts
        x: 8 + 34 + 10
        width: root.width - x - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        QvText {
            id: fileName
            objectName: "chat-file-name-" + root.message.id
            width: parent.width
            text: ChatLook.fileName(root.message.fileName)
            textStyle: Qv.BodyMedium
            fontWeight: 600
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.WrapAnywhere
        }
        QvText {
            id: fileLine
            text: ChatLook.fileLine(root.message)
            textStyle: Qv.LabelSmall
            color: ChatLook.meta
            wrapMode: Text.NoWrap
        }
    }
}
