import QtQuick
import QtQuick.Controls
import Quorvel

// One sub-topic: its number, the kind's glyph (live red while on air), the
// title with the length and, for a live class, its line; at the end a check
// when done, else a ring of how much was watched. A tap says `opened` with
// where it leads.
Item {
    id: root

    required property subjectSubTopicRow subTopic
    required property var tone
    signal opened(string route)

    readonly property bool video: subTopic.kind === "VIDEO" || subTopic.kind === "YOUTUBE"
    readonly property string glyph: subTopic.kind === "LIVE" ? "sensors_rounded"
        : video ? "play_circle_rounded"
        : subTopic.kind === "LINK" ? "link_rounded"
        : subTopic.kind === "NOTE" ? "notes_rounded"
        : subTopic.kind === "IMAGE" ? "image_rounded" : "description_rounded"

    objectName: "subtopic-" + subTopic.materialId
    height: Math.max(56, texts.implicitHeight + 20)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: subTopic.title
    Accessible.onPressAction: root.opened(root.subTopic.route)
    Keys.onReturnPressed: root.opened(root.subTopic.route)
    Keys.onSpacePressed: root.opened(root.subTopic.route)

    Rectangle {
        anchors.fill: parent
        color: area.containsMouse ? Qv.canvas : "transparent"
        border.width: root.activeFocus ? 2 : 0
        border.color: Qv.violet
    }
    QvText {
        id: number
        x: 16
        width: 44
        anchors.verticalCenter: parent.verticalCenter
        text: root.subTopic.number
        textStyle: Qv.LabelMedium
        color: Qv.muted
        wrapMode: Text.NoWrap
    }
    Icon {
        id: kindIcon
        anchors.left: number.right
        anchors.verticalCenter: parent.verticalCenter
        name: root.glyph
        size: 20
        color: root.subTopic.onAir ? Qv.live : root.video || root.subTopic.isLive ? Qv.coral : Qv.violet
    }
    Column {
        id: texts
        anchors.left: kindIcon.right
        anchors.leftMargin: 12
        anchors.right: end.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        QvText {
            width: parent.width
            text: root.subTopic.title
            textStyle: Qv.BodyMedium
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        QvText {
            width: parent.width
            visible: root.subTopic.length !== ""
            text: root.subTopic.length
            textStyle: Qv.BodySmall
            color: Qv.muted
        }
        LiveLine {
            width: parent.width
            visible: root.subTopic.isLive
            subTopic: root.subTopic
        }
    }
    Item {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22

        Icon {
            objectName: "done"
            anchors.centerIn: parent
            visible: root.subTopic.done
            name: "check_circle_rounded"
            size: 22
            color: Qv.teal
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !root.subTopic.done && root.subTopic.watched < 1
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.width: 1.5
            border.color: Qv.line
        }
        ProgressRing {
            anchors.centerIn: parent
            visible: !root.subTopic.done && root.subTopic.watched >= 1
            size: 18
            strokeWidth: 2.5
            value: root.subTopic.watched / 100
            colors: [root.tone.accent, root.tone.accent]
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened(root.subTopic.route)
    }
}
