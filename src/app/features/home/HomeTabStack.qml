import QtQuick
import Quorvel

// The five tabs one above the other: a tab is built the first time it is
// shown and then kept, hidden while another shows (not drawn, no input, its
// animations paused), so it keeps its scroll position and state. `limited`
// centres each tab at most 1180 wide.
//
// The tabs load by the address of their file: a file named in this one
// would load, with every file and module it uses, together with the home
// screen, for tabs the student may never open.
Item {
    id: root

    required property HomeController controller
    // The desktop layout on a wide window: the tabs' desktop forms.
    property bool desk: false
    property bool limited: false

    // The desktop layout shows the desktop Today pane; the profile tab
    // picks its own layout.
    readonly property var pages: [desk ? "DeskToday.qml" : "TodayTab.qml",
        desk ? "../learn/DeskCourses.qml" : "../courses/CoursesTab.qml", "../exams/TestsTab.qml",
        "../learn/LearnTab.qml", "../profile/ProfileTab.qml"]

    // What a tab's file is given when it is made, and what follows the
    // home screen afterwards.
    function load(content: Loader, index: int) {
        content.setSource(pages[index], {});
    }
    function follow(page: Item, index: int) {
        if (index === 3)
            page.desk = Qt.binding(() => root.desk);
    }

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
                    id: content

                    readonly property string page: root.pages[slot.index]
                    // The file last given to the loader.
                    property string file

                    // Both the slot's completion and the file's first value
                    // ask for it: the same file given again would build the
                    // tab a second time.
                    function show() {
                        if (file === page)
                            return;
                        file = page;
                        root.load(content, slot.index);
                    }

                    objectName: "home-tab-content-" + slot.index
                    width: root.limited ? Math.min(parent.width, 1180) : parent.width
                    height: parent.height
                    x: (parent.width - width) / 2
                    active: !!root.controller.visited[slot.index]
                    Component.onCompleted: show()
                    onPageChanged: show()
                    onLoaded: root.follow(item, slot.index)
                }
                Connections {
                    target: content.item
                    ignoreUnknownSignals: true

                    function onTabRequested(tab: int) {
                        root.controller.go(tab);
                    }
                }
            }
        }
    }
}
