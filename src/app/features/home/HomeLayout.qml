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
        id: sidebarSlot
        height: parent.height
        active: root.desk
        sourceComponent: DeskSidebar {
            location: "/"
            inHome: true
            current: root.controller.tab
            onSectionChosen: tab => root.controller.go(tab)
        }
    }
    // The other forms' navigation loads by the address of its file (see
    // there): the desktop build rarely shows it.
    Loader {
        id: sideNavSlot
        height: parent.height
        active: root.wide && !root.desk
        Component.onCompleted: setSource("HomeSideNav.qml", {
            controller: root.controller,
            items: root.navItems
        })
    }

    HomeTabStack {
        id: tabs
        x: sidebarSlot.active ? sidebarSlot.width : sideNavSlot.active ? sideNavSlot.width : 0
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
        Component.onCompleted: setSource("HomeFloatingBar.qml", {
            controller: root.controller,
            items: root.navItems,
            backdrop: tabs
        })
    }
}
