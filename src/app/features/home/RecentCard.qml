import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One recently opened lesson or note, 212 wide, in the colours of its
// subject: a band with a play (video) or document mark, the course, the
// title and how far the student got. A tap says `open` with the item's id
// and its course ("" without one).
QvCard {
    id: root

    required property string itemId
    required property string title
    required property string kind
    required property string courseId
    required property string courseTitle
    required property string subject
    required property real progress
    signal open(string materialId, string courseId)

    readonly property var tone: SubjectTone.of(courseId !== "" ? courseId : itemId, subject)
    readonly property bool video: kind === "VIDEO" || kind === "YOUTUBE"

    objectName: "recent-" + itemId
    padding: 0
    tappable: true
    Accessible.name: title
    onTapped: root.open(root.itemId, root.courseId)

    Item {
        id: face
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: face.width
                height: face.height
                radius: root.radius
            }
        }

        Rectangle {
            id: band
            width: parent.width
            height: 100
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.tone.accent }
                GradientStop { position: 1; color: root.tone.deep }
            }
            clip: true
            Icon {
                x: parent.width - 70
                y: 40
                name: root.tone.icon
                size: 96
                color: Qt.rgba(1, 1, 1, 0.14)
            }
            Rectangle {
                anchors.centerIn: parent
                width: 44
                height: 44
                radius: 22
                color: root.video ? "white" : Qt.rgba(1, 1, 1, 0.2)
                Icon {
                    anchors.centerIn: parent
                    name: root.video ? "play_arrow_rounded" : "description_rounded"
                    size: 24
                    color: root.video ? root.tone.deep : "white"
                }
            }
        }
        Column {
            anchors.top: band.bottom
            anchors.topMargin: 12
            x: 14
            width: parent.width - 28
            spacing: 4
            Overline {
                width: parent.width
                text: root.courseTitle
                color: root.tone.accent
            }
            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Item {
                width: 1
                height: 6
            }
            // A gradient bar of how far the student got.
            Rectangle {
                width: parent.width
                height: 5
                radius: 2.5
                color: Qv.line
                Rectangle {
                    width: parent.width * Math.max(0, Math.min(1, root.progress))
                    height: parent.height
                    radius: parent.radius
                    visible: width > 0
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.tone.accent }
                        GradientStop { position: 1; color: root.tone.deep }
                    }
                }
            }
        }
    }
}
