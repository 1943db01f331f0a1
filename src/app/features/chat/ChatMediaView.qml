import QtQuick
import QtQuick.Controls
import Quorvel

// The photos and documents shared in a chat, newest first: a grid of
// photos that open full screen at their page, and a list of documents that
// open outside the app. `embedded` inside a page that scrolls: it then takes
// its full height and does not scroll itself.
Item {
    id: root

    required property ChatMediaController media
    property bool embedded: false

    implicitHeight: body.implicitHeight

    ChatFileOpener {
        id: opener
        onFailed: Kit.showMessage(qsTr("Something went wrong."))
    }
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight
        interactive: !root.embedded
        boundsBehavior: Flickable.StopAtBounds
        clip: !root.embedded
        ScrollBar.vertical: ScrollBar {
            visible: !root.embedded
        }

        Column {
            id: body
            x: (flick.width - width) / 2
            width: Math.min(flick.width, 720)

            QvText {
                objectName: "chat-no-media"
                visible: root.media.empty
                x: 32
                width: parent.width - 64
                topPadding: 32
                bottomPadding: 32
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No photos or documents yet.")
                textStyle: Qv.BodyMedium
                color: ChatInfoLook.secondary
            }
            Column {
                id: lists
                visible: !root.media.empty
                x: 20
                width: parent.width - 40
                topPadding: 20
                bottomPadding: 20

                Overline {
                    visible: root.media.photos.length > 0
                    text: qsTr("Photos")
                    color: ChatInfoLook.sectionLabel
                    bottomPadding: 8
                    Accessible.role: Accessible.Heading
                }
                Grid {
                    id: grid

                    readonly property real tile: (width - 2 * spacing) / 3

                    visible: root.media.photos.length > 0
                    width: parent.width
                    columns: 3
                    spacing: 4

                    Repeater {
                        model: root.media.photos

                        delegate: Item {
                            id: tile

                            required property chatMessage modelData
                            required property int index

                            objectName: "media-photo-" + modelData.id
                            width: grid.tile
                            height: grid.tile
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Photo %1 of %2").arg(index + 1).arg(root.media.photos.length)
                            Accessible.onPressAction: tile.open()
                            Keys.onReturnPressed: tile.open()
                            Keys.onSpacePressed: tile.open()

                            function open() {
                                const addresses = root.media.photoAddresses;
                                Dialogs.openChatPhotos(root, addresses[index], addresses, index);
                            }

                            ChatPhoto {
                                anchors.fill: parent
                                path: tile.modelData.url
                                radius: 8
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: 8
                                color: "transparent"
                                visible: tile.activeFocus
                                border.width: 2
                                border.color: Qv.violet
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: tile.open()
                            }
                        }
                    }
                }
                Item {
                    visible: root.media.photos.length > 0 && root.media.documents.length > 0
                    width: 1
                    height: 20
                }
                Overline {
                    visible: root.media.documents.length > 0
                    text: qsTr("Documents")
                    color: ChatInfoLook.sectionLabel
                    bottomPadding: 8
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: root.media.documents

                    delegate: Item {
                        id: document

                        required property chatMediaDocument modelData

                        objectName: "media-file-" + modelData.message.id
                        width: lists.width
                        height: 56
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: fileName.text + ", " + fileLine.text
                        Accessible.onPressAction: opener.open(modelData.message.url)
                        Keys.onReturnPressed: opener.open(modelData.message.url)
                        Keys.onSpacePressed: opener.open(modelData.message.url)

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: pick.containsMouse || document.activeFocus ? "white" : "transparent"
                            border.width: document.activeFocus ? 2 : 0
                            border.color: Qv.violet
                        }
                        Rectangle {
                            id: badge
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            radius: 8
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
                            anchors.left: badge.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            QvText {
                                id: fileName
                                width: parent.width
                                text: ChatLook.fileName(document.modelData.message.fileName)
                                textStyle: Qv.BodyMedium
                                fontWeight: 600
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                            QvText {
                                id: fileLine
                                width: parent.width
                                text: document.modelData.line
                                textStyle: Qv.LabelSmall
                                color: ChatInfoLook.secondary
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                Accessible.ignored: true
                            }
                        }
                        MouseArea {
                            id: pick
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: opener.open(document.modelData.message.url)
                        }
                    }
                }
            }
        }
    }
}
