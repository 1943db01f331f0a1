import QtQuick
import QtQuick.Controls
import Quorvel

// Feedback for one teacher, anonymous to them: stars for each criterion
// ("Overall" last), an optional comment of at most 500 characters, and
// "Send feedback". Without an overall rating nothing is sent.
BottomSheet {
    id: root

    required property TeacherFeedbackController controller

    objectName: "feedback-sheet"
    parent: Overlay.overlay
    onAboutToShow: {
        comment.text = "";
        root.controller.beginSheet();
    }

    contentItem: Flickable {
        implicitHeight: sheetColumn.implicitHeight
        contentHeight: sheetColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sheetColumn
            width: parent.width
            spacing: 14

            Column {
                width: parent.width
                QvText {
                    width: parent.width
                    text: root.controller.teacherName !== "" ? root.controller.teacherName : qsTr("Your teacher")
                    textStyle: Qv.TitleLarge
                    fontWeight: Font.Bold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    width: parent.width
                    text: root.controller.courseTitle
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                }
            }
            Row {
                width: parent.width
                spacing: 6
                Icon {
                    name: "visibility_off"
                    size: 16
                    color: Qv.muted
                }
                QvText {
                    width: parent.width - 22
                    text: qsTr("Anonymous to your teacher: they see the scores and comments, not your name.")
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Repeater {
                model: root.controller.criteria
                Column {
                    id: criterion
                    required property string modelData
                    readonly property int score: root.controller.scores[modelData] ?? 0
                    width: sheetColumn.width
                    spacing: 4
                    QvText {
                        text: {
                            Kit.language;
                            return root.controller.label(criterion.modelData, Kit.language);
                        }
                        textStyle: Qv.LabelLarge
                        fontWeight: criterion.modelData === "OVERALL" ? Font.Bold : Font.Medium
                    }
                    Row {
                        spacing: 4
                        Repeater {
                            model: 5
                            Rectangle {
                                id: star
                                required property int index
                                objectName: "feedback-" + criterion.modelData + "-" + (index + 1)
                                width: 36
                                height: 36
                                radius: 18
                                color: starArea.containsMouse || activeFocus ? Qv.violetSoft : "transparent"
                                activeFocusOnTab: true
                                Accessible.role: Accessible.RadioButton
                                Accessible.checkable: true
                                Accessible.checked: criterion.score === index + 1
                                Accessible.name: (index + 1) + " / 5"
                                Accessible.onPressAction: root.controller.setScore(criterion.modelData, index + 1)
                                Keys.onSpacePressed: root.controller.setScore(criterion.modelData, index + 1)
                                Keys.onReturnPressed: root.controller.setScore(criterion.modelData, index + 1)
                                Icon {
                                    anchors.centerIn: parent
                                    name: star.index < criterion.score ? "star" : "star_border"
                                    size: 30
                                    color: star.index < criterion.score ? Qv.amber : Qv.faint
                                }
                                MouseArea {
                                    id: starArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.controller.setScore(criterion.modelData, star.index + 1)
                                }
                            }
                        }
                    }
                }
            }
            QvText {
                text: qsTr("Anything you want to tell them? (optional)")
                textStyle: Qv.LabelMedium
                color: Qv.muted
            }
            Rectangle {
                width: parent.width
                height: Math.max(56, Math.min(comment.implicitHeight, 120)) + 16
                radius: Qv.controlRadius
                border.width: 1
                border.color: comment.activeFocus ? Qv.violet : Qv.line
                TextArea {
                    id: comment
                    objectName: "feedback-comment"
                    anchors.fill: parent
                    anchors.margins: 2
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    background: null
                    font: Qv.font(Qv.BodyMedium)
                    placeholderText: qsTr("Anything you want to tell them? (optional)")
                    Accessible.name: placeholderText
                    // At most 500 characters.
                    onTextChanged: if (length > 500) remove(500, length)
                }
            }
            QvText {
                anchors.right: parent.right
                text: comment.length + "/500"
                textStyle: Qv.LabelSmall
                color: Qv.muted
            }
            QvText {
                objectName: "feedback-error"
                width: parent.width
                visible: text !== ""
                text: {
                    Kit.language;
                    return root.controller.overallMissing ? qsTr("Give an overall rating first.")
                         : root.controller.error.failed ? Kit.errorText(root.controller.error, Kit.language) : "";
                }
                textStyle: Qv.BodySmall
                color: Qv.danger
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            QvButton {
                objectName: "feedback-send"
                width: parent.width
                text: qsTr("Send feedback")
                enabled: !root.controller.sending
                onClicked: root.controller.send(comment.text)
            }
        }
    }
}
