import QtQuick
import Quorvel

// A test the student can take now: its status, title, description, counts
// and one Start or Resume button, the card's only action.
QvCard {
    id: root

    // See testEntry.
    required property testEntry entry
    signal start

    objectName: "test-" + entry.testId
    padding: 18
    Accessible.name: entry.title

    Column {
        spacing: 12

        Item {
            width: parent.width
            height: pill.implicitHeight
            Pill {
                id: pill
                objectName: "pill-" + root.entry.testId
                label: root.entry.pillText
                icon: root.entry.pillIcon
                textColor: root.entry.pillTone
                small: true
            }
            Pill {
                visible: root.entry.live
                anchors.right: parent.right
                label: qsTr("Live")
                textColor: Qv.liveTest
                small: true
            }
        }
        QvText {
            width: parent.width
            text: root.entry.title
            textStyle: Qv.TitleMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            visible: root.entry.description !== ""
            width: parent.width
            text: root.entry.description
            color: Qv.muted
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: root.entry.meta
                delegate: Row {
                    required property string modelData
                    spacing: 4
                    Icon {
                        name: "radio_button_checked_rounded"
                        size: 10
                        color: Qv.faint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        text: modelData
                        textStyle: Qv.LabelMedium
                        color: Qv.muted
                    }
                }
            }
        }
        QvButton {
            objectName: (root.entry.inProgress ? "resume-" : "start-") + root.entry.testId
            width: parent.width
            fill: root.entry.inProgress ? Qv.coral : Qv.violet
            iconName: root.entry.inProgress ? "play_arrow_rounded" : "rocket_launch_rounded"
            text: root.entry.inProgress ? qsTr("Resume") : qsTr("Start")
            Accessible.name: text + ": " + root.entry.title
            onClicked: root.start()
        }
    }
}
