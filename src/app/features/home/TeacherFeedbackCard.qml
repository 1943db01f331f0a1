import QtQuick
import Quorvel

// The first feedback round the student owes: the teacher and course, how
// many more teachers wait, "Not now" and "Give feedback" (a tap on the card
// does the same). Nothing, and no room, when nothing is owed. Thanks are
// said once an answer was sent.
Item {
    id: root

    property real leftInset: 20
    property real rightInset: 20
    property real topInset: 0
    property real bottomInset: 14
    readonly property alias controller: feedback
    readonly property alias sheet: feedbackSheet
    readonly property string teacher: feedback.teacherName !== "" ? feedback.teacherName : qsTr("Your teacher")
    readonly property string moreLine: feedback.more === 1 ? qsTr("1 more teacher")
                                                           : qsTr("%1 more teachers").arg(feedback.more)

    visible: feedback.shown
    implicitHeight: visible ? card.implicitHeight + topInset + bottomInset : 0

    TeacherFeedbackController {
        id: feedback
        onSent: {
            feedbackSheet.close();
            Kit.showMessage(qsTr("Thank you for your feedback!"));
        }
    }

    QvCard {
        id: card
        objectName: "today-feedback"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        padding: 16
        radius: Qv.tileRadius
        tappable: true
        onTapped: feedbackSheet.open()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Feedback for your teacher")
        // Whom it is for, and how many more wait.
        Accessible.description: root.teacher + ", " + feedback.courseTitle
                                + (feedback.more > 0 ? ". " + root.moreLine : "")

        Column {
            spacing: 10
            Row {
                width: parent.width
                spacing: 12
                IconBadge {
                    icon: "reviews"
                    tone: Qv.violet
                    size: 38
                }
                Column {
                    width: parent.width - 38 - 12
                    spacing: 2
                    Overline {
                        text: qsTr("Feedback for your teacher")
                    }
                    Text {
                        width: parent.width
                        text: root.teacher + " · " + feedback.courseTitle
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.BodyMedium, 0, 600)
                        color: Qv.ink
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: feedback.more > 0
                        width: parent.width
                        text: root.moreLine
                        textFormat: Text.PlainText
                        font: Qv.font(Qv.BodySmall)
                        color: Qv.muted
                    }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                QvButton {
                    objectName: "feedback-skip"
                    kind: "text"
                    text: qsTr("Not now")
                    onClicked: feedback.skip()
                }
                QvButton {
                    objectName: "feedback-open"
                    text: qsTr("Give feedback")
                    onClicked: feedbackSheet.open()
                }
            }
        }
    }

    TeacherFeedbackSheet {
        id: feedbackSheet
        controller: feedback
    }
}
