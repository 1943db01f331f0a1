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
    LiveHeroBanner {
        width: root.width
        leftInset: 20
        rightInset: 20
        topInset: 8
        bottomInset: 14
    }
    ChallengeCard {
        width: root.width
    }
    HomeBanners {
        width: root.width
        bottomInset: 14
    }
    CompleteProfileCard {
        width: root.width
    }
    TodayPlanCard {
        width: root.width
    }
    AssignmentsDueCard {
        width: root.width
    }
    ExamCountdownCard {
        width: root.width
    }
    VideoRequestHomeCard {
        width: root.width
    }
    TeacherFeedbackCard {
        width: root.width
    }
    NewsHomeSection {
        width: root.width
    }
    ShortsHomeStrip {
        width: root.width
        topPadding: 20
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
    GalleryHomeSection {
        width: root.width
    }
    StoreStrip {}
    NavClearance {}
}
