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
    property list<NavItem> navItems: [
        NavItem {
            icon: "dashboard_outlined"
            selectedIcon: "dashboard_rounded"
            label: qsTr("Today")
        },
        NavItem {
            icon: "menu_book_outlined"
            selectedIcon: "menu_book_rounded"
            label: qsTr("Courses")
        },
        NavItem {
            icon: "assignment_outlined"
            selectedIcon: "assignment_rounded"
            label: qsTr("Tests")
        },
        NavItem {
            icon: "explore_outlined"
            selectedIcon: "explore_rounded"
            label: qsTr("Learn")
        },
        NavItem {
            icon: "person_outline"
            selectedIcon: "person_rounded"
            label: qsTr("Me")
            badge: root.controller.notificationsBadge
        }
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
        SideNav {
            objectName: "homeSideNav"
            items: root.navItems
            index: root.controller.tab
            title: root.controller.title
            logo: root.controller.logo
            onSelect: tab => root.controller.go(tab)
        }
    }

    HomeTabStack {
        id: tabs
        x: side.active ? side.width : 0
        width: parent.width - x
        height: parent.height
        controller: root.controller
        desk: root.desk
        limited: root.wide && !root.desk
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: !root.wide
        sourceComponent: FloatingNavBar {
            objectName: "homeFloatingBar"
            items: root.navItems
            index: root.controller.tab
            backdrop: tabs
            onSelect: tab => root.controller.go(tab)
        }
    }
}
