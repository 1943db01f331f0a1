import QtQuick
import Quorvel

// The Today tab's header column: the dark hero and, when a test needs
// attention now, its card overlapping the hero's bottom by 34.
Item {
    id: root

    required property TodayController controller
    property bool wide: false
    signal tabRequested(int tab)

    readonly property bool hasFocus: root.controller.focus !== undefined

    implicitHeight: hero.height + (hasFocus ? focusEntrance.height - 34 : 0)

    TodayHero {
        id: hero
        width: root.width
        controller: root.controller
        wide: root.wide
        onTabRequested: tab => root.tabRequested(tab)
    }

    Entrance {
        id: focusEntrance
        index: 2
        visible: root.hasFocus
        x: 20
        y: hero.height - 34
        width: root.width - 40
        height: card.implicitHeight

        FocusCard {
            id: card
            test: root.controller.focus
            onOpen: testId => root.controller.openTest(testId)
        }
    }
}
