import QtQuick
import Quorvel

// One recently opened item in the Learn hub: a thumbnail in its subject's
// colours with a play or document mark, the title, the course, how far the
// student got and a chevron. A tap says `open` with the item's id and its
// course ("" without one).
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

    objectName: "learn-recent-" + itemId
    padding: 12
    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.open(root.itemId, root.courseId)
    Keys.onReturnPressed: root.open(root.itemId, root.courseId)
    Keys.onSpacePressed: root.open(root.itemId, root.courseId)
    onTapped: root.open(root.itemId, root.courseId)

    Item {
        implicitHeight: 56

        Rectangle {
            id: thumb
            width: 64
            height: 56
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop {
                    position: 0
                    color: root.tone.accent
                }
                GradientStop {
                    position: 1
                    color: root.tone.deep
                }
            }
            Icon {
                anchors.centerIn: parent
                name: root.video ? "play_arrow_rounded" : "description_rounded"
                size: 26
                color: "white"
            }
        }
        Column {
            anchors.left: thumb.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                width: parent.width
                text: root.courseTitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            GradientBar {
                width: parent.width
                height: 4
                value: root.progress
                colors: [root.tone.accent, root.tone.deep]
                trackColor: Qv.line
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 22
            color: Qv.faint
        }
    }
}
