import QtQuick
import Quorvel

// The navigation bars: the floating bar over scrolling content and the side
// column with the pointer over one of its rows.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)
    // The row the gallery puts the mouse pointer on.
    readonly property var hoverPath: ["gallery-side-nav", "nav-3"]

    property list<NavItem> entries: [
        NavItem {
            icon: "today_outlined"
            selectedIcon: "today_rounded"
            label: sheet.t("Today", "आज")
        },
        NavItem {
            icon: "school_outlined"
            selectedIcon: "school_rounded"
            label: sheet.t("Courses", "कोर्स")
        },
        NavItem {
            icon: "quiz_outlined"
            selectedIcon: "quiz_rounded"
            label: sheet.t("Tests", "टेस्ट")
        },
        NavItem {
            icon: "explore_outlined"
            selectedIcon: "explore_rounded"
            label: sheet.t("Learn", "सीखें")
        },
        NavItem {
            icon: "person_outline"
            selectedIcon: "person_rounded"
            label: sheet.t("Me", "मैं")
            badge: 12
        }
    ]

    title: "Navigation bars"

    Section {
        caption: "FloatingNavBar over content, badge 12"
        width: sheet.column
        Rectangle {
            width: sheet.column
            height: 300
            radius: Qv.cardRadius
            color: Qv.canvas
            clip: true

            Column {
                id: content
                width: parent.width
                spacing: 12
                topPadding: 12

                Repeater {
                    model: [Qv.violet, Qv.coral, Qv.teal, Qv.amber]
                    delegate: Rectangle {
                        required property color modelData
                        x: 12
                        width: content.width - 24
                        height: 64
                        radius: Qv.tileRadius
                        color: modelData
                    }
                }
            }
            FloatingNavBar {
                anchors.bottom: parent.bottom
                width: parent.width
                items: sheet.entries
                index: 1
                backdrop: content
            }
        }
    }
    Section {
        caption: "SideNav, pointer on Learn"
        width: 236
        SideNav {
            objectName: "gallery-side-nav"
            height: 420
            items: sheet.entries
            index: 0
            title: "Lumenpad - Quorvel"
            logo: "qrc:/assets/brand/mark.png"
        }
    }
    Section {
        caption: "SideNav, no logo"
        width: 236
        SideNav {
            height: 200
            items: [sheet.entries[0], sheet.entries[1]]
            index: 1
            title: "Lumenpad - Quorvel"
        }
    }
}
