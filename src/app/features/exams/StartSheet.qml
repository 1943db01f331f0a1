import QtQuick
import Quorvel

// "Start the test?": the test's questions, marks and minutes and how the
// attempt works; "Start now" says `confirmed` and closes.
BottomSheet {
    id: root

    // See testEntry; set before opening.
    property testEntry test
    signal confirmed(string testId)

    function ask(entry) {
        test = entry;
        open();
    }

    objectName: "start-sheet"

    contentItem: Column {
        spacing: 14

        Overline {
            text: qsTr("Start the test?")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            width: parent.width
            text: root.test.title || ""
            textStyle: Qv.TitleLarge
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            objectName: "start-description"
            visible: !!root.test.description
            width: parent.width
            text: root.test.description || ""
            color: Qv.muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: facts
            width: parent.width
            spacing: 10
            Repeater {
                model: [
                    { icon: "quiz_rounded", value: String(root.test.questionCount || 0), label: qsTr("Questions") },
                    { icon: "emoji_events_rounded", value: root.test.marks || "0", label: qsTr("Marks") },
                    { icon: "timer_rounded", value: root.test.minutes ? root.test.minutes : "∞", label: qsTr("Minutes") }
                ]
                delegate: Rectangle {
                    required property var modelData
                    width: (facts.width - 20) / 3
                    height: 92
                    radius: 16
                    color: Qv.violetSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + " " + modelData.value
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: modelData.icon
                            size: 20
                            color: Qv.violet
                        }
                        QvText {
                            objectName: "fact-" + modelData.label
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.value
                            textStyle: Qv.TitleLarge
                            fontWeight: 800
                        }
                        QvText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            textStyle: Qv.LabelSmall
                            color: Qv.muted
                        }
                    }
                }
            }
        }
        Repeater {
            model: (root.test.timerRule ? [root.test.timerRule] : []).concat([
                qsTr("Every answer is saved as you give it — a dropped connection loses nothing."),
                qsTr("Submit at the end; you can move between questions freely.")
            ])
            delegate: Row {
                required property string modelData
                width: parent.width
                spacing: 8
                Icon {
                    name: "check_circle_rounded"
                    size: 18
                    color: Qv.teal
                }
                QvText {
                    width: parent.width - 26
                    text: modelData
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        QvButton {
            objectName: "confirm-start"
            width: parent.width
            iconName: "play_arrow_rounded"
            text: qsTr("Start now")
            Accessible.name: text
            onClicked: {
                const id = root.test.testId;
                root.close();
                root.confirmed(id);
            }
        }
    }
}
