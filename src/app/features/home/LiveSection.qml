import QtQuick
import Quorvel

// The student's live classes, one card each, under "Live class going on"
// while one is on air, else "Live classes"; nothing without any.
Column {
    id: root

    required property TodayController controller

    visible: root.controller.liveClasses.count > 0

    SectionHeader {
        width: root.width
        leftPadding: 20
        rightPadding: 20
        topPadding: 28
        bottomPadding: 12
        title: root.controller.anyOnAir ? qsTr("Live class going on") : qsTr("Live classes")
        Accessible.role: Accessible.Heading
        Accessible.name: title
    }
    Repeater {
        model: root.controller.liveClasses
        delegate: LiveCard {
            x: 20
            width: root.width - 40
            whenText: root.controller.liveWhen(startsAt, Kit.language)
            onOpen: materialId => root.controller.openLive(materialId)
        }
    }
}
