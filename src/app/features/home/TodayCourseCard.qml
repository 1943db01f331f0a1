import QtQuick
import Quorvel

// One enrolled course on the Today tab, in the colours of its subject: the
// subject's glyph, the subject as an overline, the title and an arrow. A tap
// says `open`.
//
// The courses feature's own course card (with the course picture) takes
// this place once it exists.
QvCard {
    id: root

    required property string courseId
    required property string title
    required property string subject
    signal open(string courseId)

    readonly property var tone: SubjectTone.of(courseId, subject)

    objectName: "course-" + courseId
    padding: 0
    tappable: true
    color: root.tone.soft
    Accessible.name: title
    onTapped: root.open(root.courseId)

    Item {
        clip: true

        Icon {
            x: parent.width - 100
            y: -18
            name: root.tone.icon
            size: 120
            color: Qt.rgba(root.tone.accent.r, root.tone.accent.g, root.tone.accent.b, 0.12)
        }
        Column {
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 8
            Rectangle {
                width: 40
                height: 40
                radius: 12
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.tone.accent }
                    GradientStop { position: 1; color: root.tone.deep }
                }
                Icon {
                    anchors.centerIn: parent
                    name: root.tone.icon
                    size: 22
                    color: "white"
                }
            }
            Overline {
                width: parent.width
                visible: root.subject !== ""
                text: root.subject
                color: root.tone.deep
            }
            QvText {
                width: parent.width - 40
                text: root.title
                textStyle: Qv.TitleMedium
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        Rectangle {
            objectName: "course-arrow-" + root.courseId
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            width: 34
            height: 34
            radius: 17
            color: "white"
            Icon {
                anchors.centerIn: parent
                name: "arrow_forward_rounded"
                size: 18
                color: root.tone.deep
            }
        }
    }
}
