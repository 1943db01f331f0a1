import QtQuick
import Quorvel

// "My courses": the course list's loading, failure (with its retry), the
// compact empty state, or the cards: a horizontal strip on a narrow window,
// cards flowing in lines on a wide one. "See all" opens the Courses tab.
Column {
    id: root

    required property TodayController controller
    property bool wide: false
    signal tabRequested(int tab)

    SectionHeader {
        width: root.width
        leftPadding: 20
        rightPadding: 20
        topPadding: 28
        bottomPadding: 12
        title: qsTr("My courses")
        actionLabel: qsTr("See all")
        actionKey: "see-all-courses"
        onActionTapped: root.tabRequested(1)
        Accessible.role: Accessible.Heading
        Accessible.name: title
    }
    AsyncView {
        objectName: "courses-section"
        width: root.width
        height: implicitHeight
        query: root.controller.courses
        heights: [150]
        router: StudentApp.router
        emptyView: Component {
            EmptyState {
                objectName: "courses-empty"
                compact: true
                art: "books"
                title: qsTr("You are not in any course yet.")
            }
        }
        delegate: root.wide ? flow : strip
    }

    Component {
        id: strip
        ListView {
            objectName: "courses-strip"
            implicitHeight: 178
            orientation: ListView.Horizontal
            spacing: 14
            leftMargin: 20
            rightMargin: 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.courses.value
            delegate: Entrance {
                id: stripCard
                required property string id
                required property string title
                required property string subject
                required property string thumbnailUrl
                width: 256
                height: 172
                CourseCard {
                    compact: true
                    courseId: stripCard.id
                    title: stripCard.title
                    subject: stripCard.subject
                    thumbnailUrl: stripCard.thumbnailUrl
                }
            }
        }
    }
    Component {
        id: flow
        Item {
            implicitHeight: cards.implicitHeight
            Flow {
                id: cards
                objectName: "courses-flow"
                x: 20
                width: parent.width - 40
                spacing: 14
                Repeater {
                    model: root.controller.courses.value
                    delegate: Entrance {
                        id: flowCard
                        required property string id
                        required property string title
                        required property string subject
                        required property string thumbnailUrl
                        width: 256
                        height: 172
                        CourseCard {
                            compact: true
                            courseId: flowCard.id
                            title: flowCard.title
                            subject: flowCard.subject
                            thumbnailUrl: flowCard.thumbnailUrl
                        }
                    }
                }
            }
        }
    }
}
