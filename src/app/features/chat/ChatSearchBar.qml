import QtQuick
import QtQuick.Controls
import Quorvel

// The bar that replaces the room's top bar while the student searches its
// loaded messages: a back arrow that ends the search and the search field,
// focused at once.
Rectangle {
    id: root

    required property ChatRoomController room

    objectName: "chat-search-bar"
    implicitHeight: 64
    color: Qv.canvas

    Component.onCompleted: if (visible) field.forceActiveFocus()
    onVisibleChanged: if (visible) field.forceActiveFocus()

    ToolButton {
        id: back

        objectName: "chat-search-back"
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: qsTr("Close search")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        contentItem: Icon {
            name: "arrow_back"
            size: 24
            color: Qv.ink
        }
        onClicked: root.room.searching = false
    }
    TextField {
        id: field

        objectName: "chat-search"
        anchors.left: back.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.room.searchText
        placeholderText: qsTr("Search messages")
        placeholderTextColor: Qv.muted
        Accessible.name: placeholderText
        font: Qv.font(Qv.BodyLarge)
        color: Qv.ink
        selectByMouse: true
        topPadding: 8
        bottomPadding: 8
        verticalAlignment: TextInput.AlignVCenter
        background: null
        onTextEdited: root.room.searchText = text
    }
}
