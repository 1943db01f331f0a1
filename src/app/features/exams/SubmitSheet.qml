import QtQuick
import Quorvel

// "Submit the test?": how many questions are not answered and how many are
// marked for review, as they are when the sheet opens.
BottomSheet {
    id: root

    required property AttemptScreenController controller
    property int total: 0
    property int unanswered: 0
    property int flaggedLeft: 0
    signal confirmed

    objectName: "submit-sheet"
    onAboutToShow: {
        total = controller.questionCount;
        unanswered = controller.unansweredCount;
        flaggedLeft = controller.flaggedCount;
    }

    contentItem: Column {
        spacing: 14

        Rectangle {
            width: 52
            height: 52
            radius: 16
            color: Qv.violetSoft
            Icon {
                anchors.centerIn: parent
                name: "send"
                size: 24
                color: Qv.violet
            }
        }
        QvText {
            width: parent.width
            text: qsTr("Submit the test?")
            textStyle: Qv.TitleLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            objectName: "unanswered-line"
            width: parent.width
            text: root.unanswered < 1 ? qsTr("All questions are answered.")
                                      : root.unanswered === 1 ? qsTr("1 question is not answered.")
                                      : qsTr("%1 questions are not answered.").arg(root.unanswered)
            textStyle: Qv.BodyMedium
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            objectName: "flagged-left"
            visible: root.flaggedLeft > 0
            width: parent.width
            text: root.flaggedLeft === 1 ? qsTr("1 question is marked for review.")
                                        : qsTr("%1 questions are marked for review.").arg(root.flaggedLeft)
            textStyle: Qv.TitleSmall
            color: Qv.coral
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            width: parent.width
            spacing: 12
            Repeater {
                model: [
                    { label: qsTr("Answered"), count: root.total - root.unanswered, tone: Qv.success },
                    { label: qsTr("Not answered"), count: root.unanswered, tone: root.unanswered > 0 ? Qv.coral : Qv.muted }
                ]
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    width: (parent.width - 12) / 2
                    height: 76
                    radius: 16
                    color: Qt.rgba(modelData.tone.r, modelData.tone.g, modelData.tone.b, 0.1)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + " " + modelData.count
                    Column {
                        anchors.centerIn: parent
                        QvText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.count
                            textStyle: Qv.HeadlineSmall
                            color: tile.modelData.tone
                        }
                        QvText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.label
                            textStyle: Qv.LabelMedium
                            color: Qv.muted
                        }
                    }
                }
            }
        }
        Row {
            width: parent.width
            spacing: 12
            QvButton {
                objectName: "keep-going"
                width: (parent.width - 12) / 2
                kind: "outlined"
                text: qsTr("Keep going")
                onClicked: root.close()
            }
            QvButton {
                objectName: "confirm-submit"
                width: (parent.width - 12) / 2
                fill: Qv.navy
                text: qsTr("Submit")
                onClicked: {
                    root.close();
                    root.confirmed();
                }
            }
        }
    }
}
