import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// An album's card: its cover filling the space above the title and counts
// line, or without a cover a gradient in the album's tone with a faint
// photo-library glyph. A tap asks to open the album's page.
Item {
    id: root

    required property galleryAlbumRow album
    signal open(string route)

    readonly property var tone: SubjectTone.of(root.album.id)
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    objectName: "album-" + album.id
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: album.title
    Accessible.description: album.counts
    Accessible.onPressAction: root.open(root.album.route)
    Keys.onReturnPressed: root.open(root.album.route)
    Keys.onSpacePressed: root.open(root.album.route)

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.open(root.album.route)

        Item {
            CardShadow {
                anchors.fill: card
                radius: card.radius
                strength: 0.8
            }
            Rectangle {
                id: card
                width: root.width
                height: root.height
                radius: Qv.cardRadius
                color: "white"
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.violet
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle {
                        width: card.width
                        height: card.height
                        radius: card.radius
                    }
                }

                Item {
                    id: picture
                    width: parent.width
                    height: Math.max(0, parent.height - texts.height - 22)

                    CoursePicture {
                        anchors.fill: parent
                        visible: root.album.cover !== ""
                        url: root.album.cover

                        Rectangle {
                            anchors.fill: parent
                            color: Qv.violetSoft
                            Icon {
                                anchors.centerIn: parent
                                name: "photo_library_rounded"
                                size: 36
                                color: Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.35)
                            }
                        }
                    }
                    Item {
                        objectName: "album-placeholder-" + root.album.id
                        anchors.fill: parent
                        visible: root.album.cover === ""

                        Rectangle {
                            id: flat
                            anchors.fill: parent
                            visible: !root.effects
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: root.tone.accent }
                                GradientStop { position: 1; color: root.tone.deep }
                            }
                        }
                        LinearGradient {
                            anchors.fill: parent
                            visible: root.effects
                            start: Qt.point(0, 0)
                            end: Qt.point(width, height)
                            gradient: Gradient {
                                GradientStop { position: 0; color: root.tone.accent }
                                GradientStop { position: 1; color: root.tone.deep }
                            }
                        }
                        Icon {
                            anchors.centerIn: parent
                            name: "photo_library_rounded"
                            size: 44
                            color: "white"
                            opacity: 0.8
                        }
                    }
                }
                Column {
                    id: texts
                    x: 12
                    y: picture.height + 10
                    width: parent.width - 24
                    spacing: 2

                    BidiText {
                        objectName: "album-title"
                        width: parent.width
                        text: root.album.title
                        textStyle: Qv.TitleSmall
                        maxLines: 1
                    }
                    QvText {
                        objectName: "album-counts"
                        width: parent.width
                        text: root.album.counts
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
