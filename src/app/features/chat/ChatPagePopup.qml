import QtQuick
import QtQuick.Controls
import Quorvel

// Chat info or the chat's media over the whole window, opened by the room
// (`ChatRoom.openPage`). `done` reports once,
// with the info page's result ("left", "search" or ""); chat info's result
// goes to the room first. It closes by itself when the room closes.
Popup {
    id: root

    required property ChatRoomController room
    // "info" or "media".
    property string page: "info"
    property int tab: 0
    property bool reported: false

    signal done(string result)

    function finish(result) {
        if (reported)
            return;
        reported = true;
        if (root.page === "info" && root.room)
            root.room.infoClosed(result);
        done(result);
        close();
    }

    objectName: "chat-page-popup"
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: finish("")
    onRoomChanged: if (!root.room) finish("")

    background: Rectangle {
        color: Qv.canvas
    }
    contentItem: Loader {
        objectName: root.page === "info" ? "chat-info-page" : "chat-media-page"
        sourceComponent: root.page === "info" ? info : media
    }

    Connections {
        target: root.room
        function onCloseRequested() {
            root.finish("");
        }
    }

    Component {
        id: info
        ChatInfoScreen {
            room: root.room
            tab: root.tab
            onClosed: result => root.finish(result)
        }
    }
    Component {
        id: media
        ChatMediaScreen {
            room: root.room
            onClosed: root.finish("")
        }
    }
}
