import QtQuick
import Quorvel

// The home screen's navigation around its tabs: on a wide window in the
// desktop layout the desktop sidebar at the left; on a wide window outside
// it the side navigation; on a narrow window the floating bar over the
// bottom of the tabs.
Item {
    id: root

    required property HomeController controller
    readonly property bool wide: Adaptive.isWide
    readonly property bool desk: wide && Adaptive.desktopLayout
    // The entries of both navigation bars, in tab order.
    readonly property var navItems: [
        {icon: "dashboard_outlined", selectedIcon: "dashboard_rounded", label: qsTr("Today"), badge: 0},
        {icon: "menu_book_outlined", selectedIcon: "menu_book_rounded", label: qsTr("Courses"), badge: 0},
        {icon: "assignment_outlined", selectedIcon: "assignment_rounded", label: qsTr("Tests"), badge: 0},
        {icon: "explore_outlined", selectedIcon: "explore_rounded", label: qsTr("Learn"), badge: 0},
        {icon: "person_outline", selectedIcon: "person_rounded", label: qsTr("Me"),
            badge: root.controller.notificationsBadge}
    ]

    Loader {
        id: side
        height: parent.height
        active: root.wide
        sourceComponent: root.desk ? sidebar : sideNav
    }
    Component {
        id: sidebar
        DeskSidebar {
            location: "/"
            inHome: true
            current: root.controller.tab
            onSectionChosen: tab => root.controller.go(tab)
        }
    }
    Component {
        id: sideNav
        HomeSideNav {
            items: root.navItems
            index: root.controller.tab
            onSelected: tab => root.controller.go(tab)
        }
    }

    HomeTabStack {
        x: side.active ? side.width : 0
        width: parent.width - x
        height: parent.height
        controller: root.controller
        desk: root.desk
        limited: root.wide && !root.desk
    }

    Loader {
        anchors.fill: parent
        active: !root.wide
        sourceComponent: HomeFloatingBar {
            items: root.navItems
            index: root.controller.tab
            onSelected: tab => root.controller.go(tab)
        }
    }
}
