import QtQuick
import QtQuick.Controls
import Quorvel

// The page behind the room's header: the chat's picture, title and actions,
// and for groups the members, media and settings tabs. Closes with "left"
// when the student left the group, "search" to search the room, else "".
Item {
    id: root

    required property ChatRoomController room
    // The first group tab: 0 members, 1 media, 2 settings.
    property int tab: 0
    signal closed(string result)

    property bool searchOpen: false
    property bool mediaOpen: false

    objectName: "chatInfoScreen"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    focus: true
    Keys.onEscapePressed: root.closed("")
    Component.onCompleted: forceActiveFocus()

    ChatInfoController {
        id: chatInfo
        objectName: "chatInfo"
        room: root.room
        tab: root.tab
        onFinished: result => root.closed(result)
    }
    PageScaffold {
        anchors.fill: parent
        visible: !root.searchOpen && !root.mediaOpen
        title: chatInfo.kind === "group" ? qsTr("Group info") : qsTr("Contact info")
        holdsBack: true
        color: ChatInfoLook.ground
        onBackHeld: root.closed("")

        Flickable {
            id: flick
            objectName: "chat-info"
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: body
                width: Math.min(flick.width, 720)
                anchors.horizontalCenter: parent.horizontalCenter

                ChatInfoHead {
                    info: chatInfo
                    onSearchTapped: root.closed("search")
                }
                // A direct or doubts chat.
                Column {
                    visible: chatInfo.kind !== "group"
                    width: parent.width
                    spacing: 14

                    ChatInfoMediaCard {
                        info: chatInfo
                        onTapped: root.mediaOpen = true
                    }
                    ChatInfoCard {
                        objectName: "info-request-reason"
                        visible: chatInfo.requestReason !== ""

                        Column {
                            x: 16
                            width: parent.width - 32
                            topPadding: 12
                            bottomPadding: 12
                            spacing: 4

                            QvText {
                                text: qsTr("Wants to chat about")
                                textStyle: Qv.LabelMedium
                                color: ChatInfoLook.secondary
                            }
                            QvText {
                                width: parent.width
                                text: chatInfo.requestReason
                                textStyle: Qv.BodyLarge
                                color: ChatInfoLook.ink
                            }
                        }
                    }
                    ChatInfoNotifications {
                        visible: chatInfo.offersMute
                        info: chatInfo
                    }
                    RecordedBanner {
                        width: parent.width
                        direct: chatInfo.kind === "direct"
                    }
                    ChatInfoActionRows {
                        info: chatInfo
                        actionRows: chatInfo.safetyRows
                    }
                }
                // A group.
                Column {
                    visible: chatInfo.kind === "group"
                    width: parent.width

                    ChatInfoTabs {
                        labels: [qsTr("Members"), qsTr("Media"), qsTr("Settings")]
                        selected: chatInfo.tab
                        onSelect: index => chatInfo.tab = index
                    }
                    ChatInfoMembers {
                        visible: chatInfo.tab === 0
                        info: chatInfo
                        onSearchTapped: root.searchOpen = true
                    }
                    ChatMediaView {
                        visible: chatInfo.tab === 1
                        width: parent.width
                        media: chatInfo.media
                        embedded: true
                    }
                    ChatInfoSettings {
                        visible: chatInfo.tab === 2
                        info: chatInfo
                    }
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: root.searchOpen
        sourceComponent: ChatInfoMemberSearch {
            info: chatInfo
            onClosed: root.searchOpen = false
        }
    }
    Loader {
        anchors.fill: parent
        active: root.mediaOpen
        sourceComponent: ChatMediaScreen {
            room: root.room
            media: chatInfo.media
            onClosed: root.mediaOpen = false
        }
    }
}
