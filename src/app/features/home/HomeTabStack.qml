import QtQuick
import Quorvel

// The five tabs one above the other: a tab is built the first time it is
// shown and then kept, hidden while another shows (not drawn, no input, its
// animations paused), so it keeps its scroll position and state. `limited`
// centres each tab at most 1180 wide.
Item {
    id: root

    required property HomeController controller
    // The desktop layout on a wide window: the tabs' desktop forms.
    property bool desk: false
    property bool limited: false

    // The tabs whose own screens are not part of the app yet show their
    // name. The desktop layout shows the desktop Today pane.
    readonly property var contents: [desk ? deskToday : todayTab, desk ? deskCourses : coursesTab, testsTab,
        learnTab, meTab]

    Repeater {
        model: 5
        delegate: HomeTabFade {
            id: slot
            required property int index

            objectName: "home-tab-" + index
            width: root.width
            height: root.height
            current: root.controller.tab === index

            Item {
                Loader {
                    objectName: "home-tab-content-" + slot.index
                    width: root.limited ? Math.min(parent.width, 1180) : parent.width
                    height: parent.height
                    x: (parent.width - width) / 2
                    active: !!root.controller.visited[slot.index]
                    sourceComponent: root.contents[slot.index]
                }
            }
        }
    }

    Component {
        id: todayTab
        TodayTab {
            onTabRequested: tab => root.controller.go(tab)
        }
    }
    Component {
        id: deskToday
        DeskToday {
            onTabRequested: tab => root.controller.go(tab)
        }
    }
    Component {
        id: coursesTab
        CoursesTab {}
    }
    Component {
        id: deskCourses
        DeskCourses {}
    }
    Component {
        id: testsTab
        TestsTab {}
    }
    Component {
        id: learnTab
        LearnTab {
            desk: root.desk
        }
    }
    Component {
        id: meTab
        HomeTabPending {
            art: "empty"
            title: qsTr("Me")
        }
    }
}
