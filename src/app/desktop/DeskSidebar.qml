import QtQuick
import QtQuick.Controls
import Quorvel

// The desktop sidebar beside the home screen and every wide page: the brand
// and coaching, the five home sections (badge on "Me"), the course tree that
// follows the page's `location`, more links, the student with the menu, and
// the collapse row. In the home screen (`inHome`) a section says
// `sectionChosen` and `current` marks it; elsewhere a section opens the home
// screen on that tab.
Rectangle {
    id: root

    property string location
    property int current: -1
    property bool inHome: false
    signal sectionChosen(int tab)
    readonly property alias controller: sidebar
    readonly property bool collapsed: sidebar.collapsed
    readonly property real fullWidth: collapsed ? 64 : 248

    function openSection(tab) {
        if (root.inHome)
            root.sectionChosen(tab);
        else
            sidebar.openSection(tab);
    }

    objectName: "deskSidebar"
    implicitWidth: fullWidth
    width: fullWidth
    clip: true
    color: "white"
    Behavior on width {
        NumberAnimation {
            duration: 180
            easing.type: Easing.OutCubic
        }
    }

    DeskSidebarController {
        id: sidebar
        location: root.location
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Qv.deskLine
        z: 1
    }

    // Laid out at the new width while the column's own width animates.
    Item {
        id: content
        width: root.fullWidth
        height: root.height

        SidebarHeader {
            id: header
            width: parent.width
            controller: sidebar
            collapsed: root.collapsed
        }

        Flickable {
            id: list
            anchors.top: header.bottom
            anchors.bottom: foot.top
            width: parent.width
            clip: true
            contentHeight: entries.implicitHeight + 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: entries
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 2

                Repeater {
                    model: [
                        {icon: "home_outlined", label: qsTr("Today")},
                        {icon: "menu_book_outlined", label: qsTr("Courses")},
                        {icon: "assignment_turned_in_outlined", label: qsTr("Tests")},
                        {icon: "local_library_outlined", label: qsTr("Learn")},
                        {icon: "person_outline", label: qsTr("Me")}
                    ]
                    delegate: SidebarRow {
                        required property var modelData
                        required property int index
                        objectName: "nav-" + index
                        width: entries.width
                        icon: modelData.icon
                        label: modelData.label
                        selected: root.current === index
                        collapsed: root.collapsed
                        badge: index === 4 ? sidebar.notificationsBadge : 0
                        badgeKey: "nav-badge-" + index
                        onTapped: root.openSection(index)
                    }
                }

                Item {
                    width: 1
                    height: root.collapsed ? 14 : 0
                }
                DeskOverline {
                    visible: !root.collapsed && sidebar.courses.count > 0
                    leftPadding: 10
                    topPadding: 16
                    bottomPadding: 6
                    width: entries.width
                    label: qsTr("Your courses")
                }
                SidebarCourseTree {
                    visible: !root.collapsed
                    width: entries.width
                    controller: sidebar
                }
                DeskOverline {
                    visible: !root.collapsed
                    leftPadding: 10
                    topPadding: 16
                    bottomPadding: 6
                    width: entries.width
                    label: qsTr("More")
                }
                SidebarRow {
                    objectName: "nav-notifications"
                    width: entries.width
                    icon: "notifications_none"
                    label: qsTr("Notifications")
                    collapsed: root.collapsed
                    onTapped: sidebar.openNotifications()
                }
                SidebarRow {
                    objectName: "nav-settings"
                    width: entries.width
                    icon: "settings_outlined"
                    label: qsTr("Settings")
                    collapsed: root.collapsed
                    onTapped: root.openSection(4)
                }
            }
        }

        Column {
            id: foot
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            x: 8
            width: parent.width - 16

            Rectangle {
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
            Item {
                width: 1
                height: 6
            }
            SidebarRow {
                objectName: "nav-help"
                width: parent.width
                icon: "help_outline"
                label: qsTr("Help & Support")
                collapsed: root.collapsed
                onTapped: sidebar.openHelp()
            }
            SidebarFooter {
                width: parent.width
                controller: sidebar
                collapsed: root.collapsed
            }
            SidebarRow {
                objectName: "desk-collapse"
                width: parent.width
                icon: root.collapsed ? "keyboard_double_arrow_right" : "keyboard_double_arrow_left"
                label: qsTr("Collapse")
                subtle: true
                collapsed: root.collapsed
                onTapped: sidebar.toggleCollapsed()
            }
        }
    }
}
