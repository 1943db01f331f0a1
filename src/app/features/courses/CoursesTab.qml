import QtQuick
import QtQuick.Controls
import Quorvel

// The Courses tab: the title, the search field, then the enrolled courses
// (loading, failure with its retry, the empty state), the subject chips when
// there are two subjects or more, "Nothing matches that" when the filters
// leave nothing, and the course cards in a grid. Pull to refresh asks the
// list again.
Item {
    id: root

    readonly property alias controller: courses

    objectName: "coursesTab"

    CoursesTabController {
        id: courses
    }

    Flickable {
        id: list
        objectName: "courses-list"
        anchors.fill: parent
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: list.width

            PageTitle {
                width: parent.width
                title: qsTr("Courses")
                overline: qsTr("Your learning")
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            Item {
                width: parent.width
                height: search.height + 24

                TextField {
                    id: search
                    objectName: "course-search"
                    x: 20
                    y: 12
                    width: parent.width - 40
                    placeholderText: qsTr("Search your courses")
                    placeholderTextColor: Qv.muted
                    color: Qv.ink
                    font: Qv.font(Qv.BodyLarge)
                    leftPadding: 48
                    rightPadding: 16
                    topPadding: 14
                    bottomPadding: 14
                    selectByMouse: true
                    Accessible.name: placeholderText
                    onTextChanged: courses.search(text)

                    background: Rectangle {
                        color: Qv.violetSoft
                        radius: Qv.controlRadius
                        border.width: search.activeFocus ? Qv.focusedBorderWidth : 0
                        border.color: Qv.violet

                        Icon {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search_rounded"
                            size: 20
                            color: Qv.muted
                        }
                    }
                }
            }
            AsyncView {
                objectName: "courses-view"
                width: parent.width
                height: implicitHeight
                query: courses.courses
                heights: [40, 150, 150]
                router: StudentApp.router
                emptyView: Component {
                    EmptyState {
                        objectName: "courses-none"
                        art: "books"
                        title: qsTr("You are not in any course yet.")
                        body: qsTr("Your coaching will add you to a course.")
                    }
                }
                delegate: Component {
                    Column {
                        Item {
                            width: parent.width
                            height: 8
                            visible: courses.subjects.length < 2
                        }
                        ListView {
                            objectName: "course-chips"
                            width: parent.width
                            height: 56
                            visible: courses.subjects.length >= 2
                            orientation: ListView.Horizontal
                            spacing: 8
                            leftMargin: 20
                            rightMargin: 20
                            topMargin: 6
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: [""].concat(courses.subjects)
                            delegate: CourseChip {
                                required property string modelData
                                required property int index
                                objectName: "course-chip-" + index
                                label: modelData === "" ? qsTr("All") : modelData
                                selected: courses.subject === modelData
                                onTapped: courses.choose(modelData)
                            }
                        }
                        EmptyState {
                            objectName: "courses-no-match"
                            width: parent.width
                            visible: courses.noMatch
                            compact: true
                            art: "empty"
                            title: qsTr("Nothing matches that")
                        }
                        AdaptiveGrid {
                            objectName: "courses-grid"
                            width: parent.width
                            minTileWidth: 340
                            gap: 14
                            leftPadding: 20
                            rightPadding: 20
                            topPadding: 8

                            Repeater {
                                model: courses.shown
                                delegate: Entrance {
                                    id: tile
                                    required property string id
                                    required property string title
                                    required property string subject
                                    required property string description
                                    required property string thumbnailUrl
                                    offset: 18
                                    height: card.implicitHeight

                                    CourseCard {
                                        id: card
                                        courseId: tile.id
                                        title: tile.title
                                        subject: tile.subject
                                        description: tile.description
                                        thumbnailUrl: tile.thumbnailUrl
                                    }
                                }
                            }
                        }
                    }
                }
            }
            StoreStrip {}
            NavClearance {
                width: parent.width
            }
        }
    }
    PullRefresh {
        anchors.fill: parent
        flickable: list
        refreshing: courses.refreshing
        onRefreshRequested: courses.refresh()
    }
}
