import QtQuick
import Quorvel

// The Today tab on a narrow window: one column from the header down.
Column {
    id: root

    required property TodayController controller
    signal tabRequested(int tab)

    TodayHeader {
        width: root.width
        controller: root.controller
        wide: false
        onTabRequested: tab => root.tabRequested(tab)
    }
    // The live banner, the challenge card, the banners, the six feature
    // cards and the news and shorts strips stand here once their features
    // have them.
    TodayPlanCard {
        width: root.width
    }
    LiveSection {
        width: root.width
        controller: root.controller
    }
    RecentSection {
        width: root.width
        controller: root.controller
        onTabRequested: tab => root.tabRequested(tab)
    }
    TestsSection {
        width: root.width
        controller: root.controller
        onTabRequested: tab => root.tabRequested(tab)
    }
    FeeStrip {
        width: root.width
        controller: root.controller
        topPadding: 20
    }
    CoursesSection {
        width: root.width
        controller: root.controller
        wide: false
        onTabRequested: tab => root.tabRequested(tab)
    }
    // The gallery strip and the store strip stand here once they exist.
    NavClearance {}
}
