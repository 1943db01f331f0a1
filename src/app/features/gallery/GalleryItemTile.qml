import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One photo or video of an album: its picture (a dark box with a faint movie
// glyph when it has none), a play circle over a video's, the pill of an item
// that cannot be opened, and the caption below in up to two lines. A tap
// asks to open it.
Item {
    id: root

    required property galleryItemRow item
    signal open(string itemId)

    objectName: "gallery-item-" + item.id
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: item.caption !== "" ? item.caption : (item.playable ? qsTr("Video") : qsTr("Photo"))
    Accessible.description: item.pill
    Accessible.onPressAction: root.open(root.item.id)
    Keys.onReturnPressed: root.open(root.item.id)
    Keys.onSpacePressed: root.open(root.item.id)

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.open(root.item.id)

        Item {
            Rectangle {
                id: frame
                width: root.width
                height: Math.max(0, root.height - (caption.visible ? caption.height + 6 : 0))
                radius: 14
                color: Qv.navy
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: frame.width
                        height: frame.height
                        radius: frame.radius
                    }
                }

                Icon {
                    anchors.centerIn: parent
                    visible: root.item.picture === ""
                    name: "movie_rounded"
                    size: 40
                    color: "white"
                    opacity: 0.38
                }
                CoursePicture {
                    anchors.fill: parent
                    visible: root.item.picture !== ""
                    url: root.item.picture

                    Rectangle {
                        anchors.fill: parent
                        color: Qv.violetSoft
                        Icon {
                            anchors.centerIn: parent
                            name: root.item.playable ? "play_circle_rounded" : "image_rounded"
                            size: 36
                            color: Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.35)
                        }
                    }
                }
                Rectangle {
                    objectName: "gallery-play-circle"
                    anchors.centerIn: parent
                    visible: root.item.playable
                    width: 46
                    height: 46
                    radius: 23
                    color: root.item.circle

                    Icon {
                        anchors.centerIn: parent
                        name: root.item.available ? "play_arrow_rounded" : "hourglass_top_rounded"
                        size: root.item.available ? 28 : 22
                        color: "white"
                    }
                }
                Pill {
                    objectName: "gallery-item-pill"
                    x: 8
                    y: parent.height - height - 8
                    visible: !root.item.available
                    label: root.item.pill
                    textColor: "white"
                    background: Qt.rgba(0, 0, 0, 0.54)
                    small: true
                }
            }
            BidiText {
                id: caption
                objectName: "gallery-item-caption"
                y: frame.height + 6
                width: root.width
                visible: root.item.caption !== ""
                text: root.item.caption
                textStyle: Qv.BodySmall
                maxLines: 2
            }
        }
    }
}
