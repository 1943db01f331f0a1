import QtQuick
import QtQuick.Controls
import Quorvel

// The room's header, transparent over the wallpaper: back with the number of
// other chats that ask for attention, the chat's pill (picture with the
// online dot, title and the line under it, green while someone types), which
// opens chat info, and the chat's menu. `desk`: the desktop's room pane, with
// no back. `plain`: back alone, while the chat loads or failed to.
Item {
    id: root

    required property ChatRoomController room
    property bool desk: false
    property bool plain: false
    signal backRequested

    implicitHeight: 64

    Row {
        id: pills
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        AbstractButton {
            id: back
            objectName: "chat-back"
            visible: !root.desk
            width: Math.max(48, backRow.implicitWidth + 24)
            height: 48
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Button
            Accessible.name: root.room.attention > 0 ? qsTr("Back") + ", " + root.room.attention : qsTr("Back")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Back")
            ToolTip.delay: 500
            hoverEnabled: true
            onClicked: root.backRequested()

            background: ChatBarPill {
                focused: back.visualFocus
            }
            contentItem: Item {
                Row {
                    id: backRow
                    anchors.centerIn: parent
                    spacing: 2

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_back_rounded"
                        size: 24
                        color: Qv.ink
                    }
                    QvText {
                        objectName: "chat-back-count"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.room.attention > 0 && !root.plain
                        text: root.room.attention
                        textStyle: Qv.LabelLarge
                        fontWeight: 700
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }

        AbstractButton {
            id: header
            objectName: "chat-header"
            visible: !root.plain
            width: Math.min(implicitWidth, pills.width - (back.visible ? back.width + pills.spacing : 0) - menu.width - pills.spacing)
            implicitWidth: 5 + 42 + 10 + Math.max(titleText.implicitWidth, subtitleText.visible ? subtitleText.implicitWidth : 0) + 18
            height: 52
            anchors.verticalCenter: parent.verticalCenter
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: titleText.text
            Accessible.description: subtitleText.text
            onClicked: root.room.runAction("info")

            background: ChatBarPill {
                focused: header.visualFocus
            }
            contentItem: Item {
                ChatAvatar {
                    id: avatar
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    kind: root.room.kind
                    title: root.room.title
                    photoUrl: root.room.photoUrl
                    size: 42
                    online: root.room.online
                }
                Column {
                    x: avatar.x + avatar.width + 10
                    width: parent.width - x - 18
                    anchors.verticalCenter: parent.verticalCenter

                    QvText {
                        id: titleText
                        objectName: "chat-title"
                        width: parent.width
                        text: root.room.kind === "doubt" ? qsTr("Doubts") : root.room.title
                        textStyle: Qv.TitleSmall
                        fontWeight: 700
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    QvText {
                        id: subtitleText
                        objectName: "chat-subtitle"
                        visible: text !== ""
                        width: parent.width
                        text: root.room.subtitle
                        textStyle: Qv.BodySmall
                        fontWeight: root.room.typing ? 600 : 400
                        color: root.room.typing ? ChatLook.online : ChatLook.meta
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    AbstractButton {
        id: menu
        objectName: "chat-menu"
        visible: !root.plain
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        hoverEnabled: true
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: qsTr("More")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("More")
        ToolTip.delay: 500
        onClicked: actions.open()

        background: ChatBarPill {
            focused: menu.visualFocus
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: "more_horiz_rounded"
                size: 24
                color: Qv.ink
            }
        }
    }

    // The chat's actions, under the menu button.
    Popup {
        id: actions
        objectName: "chat-menu-list"
        parent: menu
        x: menu.width - width
        y: menu.height + 4
        width: Math.max(200, Math.min(320, items.implicitWidth))
        padding: 0
        topPadding: 6
        bottomPadding: 6
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Item {
            CardShadow {
                anchors.fill: parent
                radius: 12
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: "white"
            }
        }
        contentItem: Column {
            id: items

            Repeater {
                model: root.room.menuActions
                delegate: AbstractButton {
                    id: item
                    required property var modelData
                    objectName: modelData.key
                    width: parent ? parent.width : implicitWidth
                    implicitWidth: label.implicitWidth + 40
                    implicitHeight: 48
                    text: modelData.label
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: text
                    Keys.onReturnPressed: item.clicked()
                    Keys.onEnterPressed: item.clicked()
                    onClicked: {
                        actions.close();
                        root.room.runAction(item.modelData.action);
                    }

                    background: Rectangle {
                        color: item.hovered || item.visualFocus ? Qv.canvas : "transparent"
                    }
                    contentItem: QvText {
                        id: label
                        leftPadding: 20
                        rightPadding: 20
                        verticalAlignment: Text.AlignVCenter
                        text: item.text
                        textStyle: Qv.BodyLarge
                        lineHeight: 1
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
