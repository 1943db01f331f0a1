import QtQuick
import Quorvel

// "Continue where you left off": the newest recently opened lessons and
// notes in a horizontal strip; "See all" opens the Learn tab. Nothing when
// the student opened nothing yet.
Column {
    id: root

    required property TodayController controller
    signal tabRequested(int tab)

    visible: root.controller.recent.count > 0

    SectionHeader {
        width: root.width
        leftPadding: 20
        rightPadding: 20
        topPadding: 28
        bottomPadding: 12
        title: qsTr("Continue where you left off")
        actionLabel: qsTr("See all")
        actionKey: "see-all-continue"
        onActionTapped: root.tabRequested(3)
        Accessible.role: Accessible.Heading
        Accessible.name: title
    }
    ListView {
        objectName: "recent-strip"
        width: root.width
        height: 200
        orientation: ListView.Horizontal
        spacing: 14
        leftMargin: 20
        rightMargin: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.recent
        delegate: Entrance {
            id: entry
            required property string id
            required property string title
            required property string kind
            required property string courseId
            required property string courseTitle
            required property string subject
            required property real progress

            width: 212
            height: 200
            offset: 18

            RecentCard {
                itemId: entry.id
                title: entry.title
                kind: entry.kind
                courseId: entry.courseId
                courseTitle: entry.courseTitle
                subject: entry.subject
                progress: entry.progress
                onOpen: (materialId, courseId) => root.controller.openMaterial(materialId, courseId)
            }
        }
    }
}
