import QtQuick
import Quorvel

// One test under "Coming up": its title, when it closes (open now) or opens
// (later), and its questions. A tap says `open`.
//
// The tests feature's own test row takes this place once it exists.
QvCard {
    id: root

    required property string testId
    required property string title
    required property int questionCount
    required property var windowStartAt
    required property var windowEndAt
    required property bool canStart
    signal open(string testId)

    readonly property bool hasEnd: !!windowEndAt && !isNaN(windowEndAt.getTime())

    objectName: "test-row-" + testId
    padding: 14
    radius: Qv.tileRadius
    tappable: true
    Accessible.name: title
    onTapped: root.open(root.testId)

    Item {
        implicitHeight: Math.max(42, texts.implicitHeight)

        IconBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            icon: "assignment_rounded"
            tone: Qv.violet
            size: 42
        }
        Column {
            id: texts
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                objectName: "test-line-" + root.testId
                width: parent.width
                visible: text !== ""
                text: root.canStart ? (root.hasEnd ? qsTr("Closes %1").arg(Kit.formatDateTime(root.windowEndAt, Kit.language)) : "")
                    : (root.windowStartAt ? Kit.formatDateTime(root.windowStartAt, Kit.language) : "")
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 24
            color: Qv.muted
        }
    }
}
