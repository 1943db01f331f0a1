import QtQuick
import Quorvel

// Chat is not part of the student's courses: a note on how it comes, and
// "Back" (to the page before, or home when there is none).
PageScaffold {
    id: root

    property bool inCard: false

    objectName: "chat-unavailable"
    title: ""
    barShown: !inCard
    implicitHeight: inCard ? note.implicitHeight : 0

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, note.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        EmptyState {
            id: note
            width: Math.min(parent.width, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, (parent.height - implicitHeight) / 2)
            art: "doubt"
            title: qsTr("Chat comes with your course")
            titleRole: Accessible.Heading
            body: qsTr("Your coaching turns on chat for some courses. When you join one, chat opens here.")
            actionLabel: qsTr("Back")
            onActionTriggered: root.back()
        }
    }
}
