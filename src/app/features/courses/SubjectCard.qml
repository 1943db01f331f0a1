import QtQuick
import Quorvel

// One subject of a course: the title and its number (two digits) in the
// course's colour, the description, a divider, and the progress ring with
// the percent complete and the study length. A tap opens the subject.
QvCard {
    id: root

    required property string subjectId
    required property string number
    required property string title
    required property string description
    required property real done
    required property real total
    required property int percent
    required property string length
    required property var tone
    required property string courseId
    property Router router: StudentApp.router

    objectName: "subject-" + subjectId
    padding: 18
    tappable: true
    Accessible.name: title
    onTapped: root.router.push(CourseCards.subjectRoute(root.subjectId, root.courseId))

    Column {
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, numberText.implicitHeight)

            QvText {
                id: heading
                objectName: "subject-title"
                anchors.left: parent.left
                anchors.right: numberText.left
                anchors.rightMargin: 12
                text: root.title
                textStyle: Qv.TitleMedium
                fontWeight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 2
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                id: numberText
                anchors.right: parent.right
                text: root.number
                textFormat: Text.PlainText
                font: Qv.fontWith(Qv.HeadlineSmall, 26, Font.ExtraBold)
                color: root.tone.accent
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Subject %1").arg(root.number)
            }
        }
        QvText {
            width: parent.width
            visible: root.description !== ""
            text: root.description
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Qv.line
        }
        Row {
            spacing: 8

            PercentRing {
                size: 26
                done: root.done
                total: root.total
                percent: root.percent
                tone: root.tone.accent
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: CourseCards.percentComplete(root.percent, Kit.language)
                textStyle: Qv.LabelLarge
                wrapMode: Text.NoWrap
            }
            Item {
                width: 8
                height: 1
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.length !== ""
                name: "schedule_rounded"
                size: 16
                color: Qv.muted
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.length !== ""
                text: root.length
                textStyle: Qv.LabelMedium
                color: Qv.muted
                wrapMode: Text.NoWrap
            }
        }
    }
}
