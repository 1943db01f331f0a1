import QtQuick
import QtQuick.Controls
import Quorvel

// "All sub-topics" with the autoplay switch, a row per sub-topic (the
// current one marked, the others open their material) and the next topic.
Column {
    id: root

    required property LessonViewController view
    property var tone

    visible: view.lessonLoaded
    spacing: 8

    Item {
        width: parent.width
        height: 44
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All sub-topics")
            textStyle: Qv.TitleMedium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Autoplay")
                textStyle: Qv.LabelLarge
                color: Qv.muted
            }
            Switch {
                objectName: "autoplay"
                checked: root.view.autoplayOn
                Accessible.name: qsTr("Autoplay")
                onToggled: root.view.autoplayOn = checked
            }
        }
    }
    Repeater {
        model: root.view.subTopics
        delegate: SubTopicTile {
            width: root.width
            tone: root.tone
            onTapped: root.view.openMaterial(materialId)
        }
    }
    QvButton {
        objectName: "next-topic"
        visible: root.view.nextTopicId !== ""
        width: parent.width
        iconName: "skip_next"
        text: qsTr("Next topic") + " · " + root.view.nextTopicTitle
        Accessible.name: text
        onClicked: root.view.openMaterial(root.view.nextTopicId)
    }
}
