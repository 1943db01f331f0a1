import QtQuick
import Quorvel

// One question of the review: a strip in the state's colour, "Q" and the
// number, the state, the time and marks, the passage, the question, how often
// the answer changed, the answer lines and the explanation that opens on a
// tap. A screen reader meets each question at its number, a heading.
QvCard {
    id: root

    // See reviewEntry.
    required property reviewEntry entry
    property bool explained: false

    objectName: "review-" + entry.number
    padding: 0

    Item {
        implicitHeight: body.implicitHeight + 28

        Rectangle {
            width: 5
            height: parent.height
            color: root.entry.tone
            radius: 10
            Rectangle {
                x: 2.5
                width: 2.5
                height: parent.height
                color: parent.color
            }
        }
        Column {
            id: body
            x: 19
            y: 14
            width: parent.width - 33
            spacing: 10

            Item {
                width: parent.width
                height: Math.max(number.implicitHeight, statePill.implicitHeight)
                Row {
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        id: number
                        text: root.entry.number
                        textStyle: Qv.TitleSmall
                        fontWeight: 800
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Pill {
                        id: statePill
                        objectName: "review-state"
                        label: root.entry.stateText
                        textColor: root.entry.tone
                        small: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Icon {
                        visible: root.entry.time !== ""
                        name: "timer_rounded"
                        size: 16
                        color: Qv.muted
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        visible: root.entry.time !== ""
                        text: root.entry.time
                        textStyle: Qv.LabelMedium
                        color: Qv.muted
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item {
                        width: 8
                        height: 1
                    }
                    QvText {
                        text: root.entry.marks
                        textStyle: Qv.LabelMedium
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            PassageCard {
                width: parent.width
                visible: root.entry.passage !== ""
                passage: root.entry.passage
            }
            QvText {
                objectName: "review-text"
                width: parent.width
                text: root.entry.text
                textStyle: Qv.BodyLarge
                fontWeight: 600
                lineHeight: 1.4
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Pill {
                visible: root.entry.changes !== ""
                objectName: "review-changes"
                label: root.entry.changes
                icon: "swap_horiz_rounded"
                textColor: Qv.teal
                small: true
            }
            Repeater {
                model: root.entry.lines
                delegate: AnswerLine {
                    required property answerLineEntry modelData
                    width: body.width
                    text: modelData.text
                    good: modelData.good
                    mine: modelData.mine
                }
            }
            Pressable {
                id: explain
                visible: root.entry.explanation !== ""
                width: parent.width
                tappable: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Explanation")
                onTapped: root.explained = !root.explained
                Row {
                    spacing: 8
                    height: 32
                    Icon {
                        name: "lightbulb_rounded"
                        size: 18
                        color: Qv.amber
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        text: qsTr("Explanation")
                        textStyle: Qv.LabelLarge
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        name: "expand_more_rounded"
                        size: 20
                        color: Qv.muted
                        rotation: root.explained ? 180 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        Behavior on rotation {
                            NumberAnimation {
                                duration: 320
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "review-explanation"
                visible: root.explained && root.entry.explanation !== ""
                width: parent.width
                height: visible ? explanation.implicitHeight + 24 : 0
                radius: 12
                color: Qv.hintFill
                QvText {
                    id: explanation
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: root.entry.explanation
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
