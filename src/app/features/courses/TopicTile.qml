import QtQuick
import Quorvel

// One topic of a unit: its head (number, title, sub-topic count and length,
// ring) opens and closes it; open, its sub-topics.
Column {
    id: root

    required property subjectTopicRow topic
    required property var tone
    required property SubjectScreenController controller
    // A JS array: the QML tools of Qt 6.4 know no array methods on a QStringList.
    readonly property var openIds: controller.openIds
    readonly property bool open: openIds.indexOf(topic.topicId) >= 0

    Item {
        id: head
        objectName: "topic-" + root.topic.topicId
        width: parent.width
        height: Math.max(60, headTexts.implicitHeight + 24)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.topic.title
        Accessible.onPressAction: root.controller.toggle(root.topic.topicId)
        Keys.onReturnPressed: root.controller.toggle(root.topic.topicId)
        Keys.onSpacePressed: root.controller.toggle(root.topic.topicId)

        Rectangle {
            anchors.fill: parent
            color: root.open ? Qt.rgba(root.tone.soft.r, root.tone.soft.g, root.tone.soft.b, 0.45) : "transparent"
            border.width: head.activeFocus ? 2 : 0
            border.color: Qv.violet
        }
        QvText {
            id: topicNumber
            x: 16
            width: 44
            anchors.verticalCenter: parent.verticalCenter
            text: root.topic.number
            textStyle: Qv.LabelLarge
            color: Qv.muted
            wrapMode: Text.NoWrap
        }
        Column {
            id: headTexts
            anchors.left: topicNumber.right
            anchors.right: ring.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QvText {
                width: parent.width
                text: root.topic.title
                textStyle: Qv.TitleSmall
            }
            QvText {
                width: parent.width
                text: root.topic.sub
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
        }
        PercentRing {
            id: ring
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            done: root.topic.done
            total: root.topic.total
            percent: root.topic.percent
            tone: root.tone.accent
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.controller.toggle(root.topic.topicId)
        }
    }
    Repeater {
        model: root.open ? root.topic.subTopics : []
        delegate: SubTopicRow {
            required property subjectSubTopicRow modelData
            width: root.width
            subTopic: modelData
            tone: root.tone
            onOpened: route => root.controller.open(route)
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Qv.line
    }
}
