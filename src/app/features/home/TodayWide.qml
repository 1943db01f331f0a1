import QtQuick
import Quorvel

// The Today tab on a wide window: the header across the full width, then a
// main column beside a side column 360 wide.
Column {
    id: root

    required property TodayController controller
    signal tabRequested(int tab)

    TodayHeader {
        width: root.width
        controller: root.controller
        wide: true
        onTabRequested: tab => root.tabRequested(tab)
    }
    Item {
        width: root.width
        height: Math.max(main.implicitHeight, side.implicitHeight)

        Column {
            id: main
            width: parent.width - side.width
            LiveHeroBanner {
                width: main.width
                leftInset: 20
                rightInset: 20
                topInset: 8
                bottomInset: 14
            }
            ChallengeCard {
                width: main.width
            }
            HomeBanners {
                width: main.width
                bottomInset: 14
            }
            LiveSection {
                width: main.width
                controller: root.controller
            }
            RecentSection {
                width: main.width
                controller: root.controller
                onTabRequested: tab => root.tabRequested(tab)
            }
            TestsSection {
                width: main.width
                controller: root.controller
                onTabRequested: tab => root.tabRequested(tab)
            }
            CoursesSection {
                width: main.width
                controller: root.controller
                wide: true
                onTabRequested: tab => root.tabRequested(tab)
            }
            GalleryHomeSection {
                width: main.width
            }
            StoreStrip {}
        }
        Column {
            id: side
            objectName: "today-side"
            anchors.right: parent.right
            width: 360

            Item {
                width: 1
                height: root.controller.focus === undefined ? 20 : 0
            }
            // The six feature cards; the news and the shorts strip follow
            // the fee strip.
            CompleteProfileCard {
                width: side.width
            }
            TodayPlanCard {
                width: side.width
            }
            AssignmentsDueCard {
                width: side.width
            }
            ExamCountdownCard {
                width: side.width
            }
            VideoRequestHomeCard {
                width: side.width
            }
            TeacherFeedbackCard {
                width: side.width
            }
            FeeStrip {
                width: side.width
                controller: root.controller
                topPadding: 8
            }
            NewsHomeSection {
                width: side.width
            }
            ShortsHomeStrip {
                width: side.width
                topPadding: 20
            }
        }
    }
    NavClearance {}
}
