import QtQuick
import Quorvel

// The test that needs attention now: one in progress ("Pick up where you
// left") or one closing within a day ("Closing soon"). `test` is a MyTest; a
// tap says `open` with its id.
QvCard {
    id: root

    required property var test
    signal open(string testId)

    readonly property bool inProgress: !!test && test.inProgress

    objectName: "focus-card"
    padding: 14
    shadowStrength: 1.6
    tappable: true
    Accessible.name: test ? test.title : ""
    onTapped: root.open(root.test.testId)

    Item {
        implicitHeight: 52

        Rectangle {
            id: tile
            width: 48
            height: 48
            radius: 14
            anchors.verticalCenter: parent.verticalCenter
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.inProgress ? Qv.coral : Qv.violet }
                GradientStop { position: 1; color: root.inProgress ? Qv.warmEnd : Qv.teal }
            }
            Icon {
                anchors.centerIn: parent
                name: root.inProgress ? "play_arrow_rounded" : "timer_outlined"
                size: 24
                color: "white"
            }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: 14
            anchors.right: arrow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Overline {
                width: parent.width
                text: root.inProgress ? qsTr("Pick up where you left") : qsTr("Closing soon")
                color: root.inProgress ? Qv.coral : Qv.violet
            }
            QvText {
                objectName: "focus-title"
                width: parent.width
                text: root.test ? root.test.title : ""
                textStyle: Qv.TitleMedium
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                objectName: "focus-line"
                width: parent.width
                text: root.inProgress ? qsTr("Your answers are saved — carry on")
                    : qsTr("Closes %1").arg(root.test ? Kit.formatDateTime(root.test.windowEndAt, Kit.language) : "")
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Rectangle {
            id: arrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: Qv.navy
            Icon {
                anchors.centerIn: parent
                name: "arrow_forward_rounded"
                size: 18
                color: "white"
            }
        }
    }
}
