import QtQuick
import QtQuick.Controls
import Quorvel

// One enrolled course: the header with its picture, subject, title,
// description and counters; the "Subjects" tab (progress filter, subject
// cards, the course corner) and the "All material" tab (kind filter,
// material tiles). The desktop layout on wide windows: a header card, the
// tabs in a card with the filters, and the corner in a side column. Back
// goes to the page underneath, or to the home screen's Courses tab.
Item {
    id: root

    required property string courseId
    readonly property alias controller: course
    readonly property bool desk: Qv.desktop && Adaptive.isWide
    readonly property var tone: SubjectTone.of(courseId, course.subject)
    readonly property var kindFilters: ["ALL", "NOTES", "VIDEOS", "LINK"]
    readonly property var kindLabels: [qsTr("All"), qsTr("Notes"), qsTr("Videos"), qsTr("Links")]
    readonly property var progressFilters: ["ALL", "TODO", "DOING", "DONE"]
    readonly property var progressLabels: [qsTr("All"), qsTr("Yet to start"), qsTr("In progress"), qsTr("Completed")]
    readonly property string emptyTitle: qsTr("No material in this course yet.")
    readonly property string emptyBody: qsTr("New notes and videos appear here as your coaching adds them.")
    // The empty state, once the materials and the content tree arrived: no
    // material at all, on "All material" or with no subjects either.
    readonly property bool showEmpty: !course.hasMaterial && (course.tab === 1 || !course.hasSubjects)

    objectName: "courseScreen"

    CourseScreenController {
        id: course
        courseId: root.courseId
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible
        onActivated: course.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: course.back()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.desk ? deskLayout : standardLayout
    }

    Component {
        id: standardLayout

        Rectangle {
            color: Qv.canvas

            Flickable {
                id: list
                objectName: "course-list"
                anchors.fill: parent
                contentHeight: column.height
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column
                    width: list.width
                    spacing: 14

                    CourseHeader {
                        width: parent.width
                        controller: course
                        tone: root.tone
                    }
                    CourseCertificateCard {
                        x: 20
                        width: parent.width - 40
                        courseId: root.courseId
                    }
                    SegmentedTabs {
                        objectName: "course-tabs"
                        x: 20
                        width: parent.width - 40
                        labels: [qsTr("Subjects"), qsTr("All material")]
                        index: course.tab
                        onChanged: index => course.tab = index
                    }
                    AsyncView {
                        width: parent.width
                        query: QueryGroup {
                            queries: [course.materials, course.content]
                        }
                        heights: [72, 72, 72]
                        errorName: "course-error"
                        router: StudentApp.router
                        empty: root.showEmpty
                        emptyView: Component {
                            EmptyState {
                                objectName: "course-empty"
                                art: "books"
                                title: root.emptyTitle
                                body: root.emptyBody
                            }
                        }
                        delegate: Component {
                            Column {
                                spacing: 14

                                Column {
                                    width: parent.width
                                    visible: course.tab === 0 && course.hasSubjects
                                    spacing: 12

                                    FilterChips {
                                        objectName: "subject-filters"
                                        width: parent.width
                                        labels: root.progressLabels
                                        selected: root.progressFilters.indexOf(course.progressFilter)
                                        onChosen: index => course.progressFilter = root.progressFilters[index]
                                    }
                                    QvText {
                                        objectName: "subjects-none"
                                        width: parent.width
                                        visible: course.shownSubjects.count === 0
                                        horizontalAlignment: Text.AlignHCenter
                                        text: qsTr("Nothing here yet.")
                                        color: Qv.muted
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                    }
                                    AdaptiveGrid {
                                        width: parent.width
                                        minTileWidth: 340
                                        gap: 12
                                        leftPadding: 20
                                        rightPadding: 20

                                        Repeater {
                                            model: course.shownSubjects
                                            delegate: Entrance {
                                                id: subjectTile
                                                required property string subjectId
                                                required property string number
                                                required property string title
                                                required property string description
                                                required property real done
                                                required property real total
                                                required property int percent
                                                required property string length

                                                SubjectCard {
                                                    subjectId: subjectTile.subjectId
                                                    number: subjectTile.number
                                                    title: subjectTile.title
                                                    description: subjectTile.description
                                                    done: subjectTile.done
                                                    total: subjectTile.total
                                                    percent: subjectTile.percent
                                                    length: subjectTile.length
                                                    tone: root.tone
                                                    courseId: root.courseId
                                                }
                                            }
                                        }
                                    }
                                }
                                Column {
                                    width: parent.width
                                    visible: course.tab === 0 && course.hasCorner
                                    spacing: 4

                                    SectionHeader {
                                        width: parent.width
                                        leftPadding: 20
                                        rightPadding: 20
                                        title: qsTr("More in this course")
                                        Accessible.role: Accessible.Heading
                                        Accessible.name: title
                                    }
                                    CourseCornerCards {
                                        objectName: "course-corner"
                                        width: parent.width
                                        controller: course
                                    }
                                }
                                Column {
                                    width: parent.width
                                    visible: course.tab === 1 && course.hasMaterial
                                    spacing: 12

                                    FilterChips {
                                        objectName: "kind-filters"
                                        width: parent.width
                                        labels: root.kindLabels
                                        selected: root.kindFilters.indexOf(course.kindFilter)
                                        onChosen: index => course.kindFilter = root.kindFilters[index]
                                    }
                                    AdaptiveGrid {
                                        objectName: "material-grid"
                                        width: parent.width
                                        minTileWidth: 340
                                        gap: 8
                                        leftPadding: 20
                                        rightPadding: 20

                                        Repeater {
                                            model: course.shownMaterials
                                            delegate: Entrance {
                                                id: materialTile
                                                required property string materialId
                                                required property string title
                                                required property string kind
                                                required property real pageCount
                                                required property var watchedPercent
                                                required property var durationSeconds

                                                MaterialTile {
                                                    materialId: materialTile.materialId
                                                    title: materialTile.title
                                                    kind: materialTile.kind
                                                    pageCount: materialTile.pageCount
                                                    watchedPercent: materialTile.watchedPercent
                                                    durationSeconds: materialTile.durationSeconds
                                                    courseId: root.courseId
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 24
                    }
                }
            }
            PullRefresh {
                anchors.fill: parent
                flickable: list
                refreshing: course.refreshing
                onRefreshRequested: course.refresh()
            }
        }
    }

    Component {
        id: deskLayout

        DeskPage {
            topBar: Component {
                DeskTopBar {
                    crumbs: [{ label: qsTr("Courses"), route: "/?tab=1" }, { label: course.title, route: "" }]
                    customBack: true
                    onBackRequested: course.back()
                }
            }

            // No empty header card for a course not known yet (or not
            // reachable): Back is in the top bar.
            DeskCourseHeader {
                controller: course
                visible: course.title !== ""
            }
            Item {
                visible: course.title !== ""
                height: 20
            }
            CourseCertificateCard {
                id: deskCertificate
                courseId: root.courseId
            }
            Item {
                visible: deskCertificate.visible
                height: 20
            }
            Row {
                id: band
                spacing: 20
                readonly property real side: course.hasCorner ? 320 : 0

                DeskCard {
                    id: tabsCard
                    width: band.width - (band.side > 0 ? band.side + band.spacing : 0)
                    padding: 0

                    Column {
                        Item {
                            width: parent.width
                            height: 52

                            DeskTabs {
                                objectName: "course-tabs"
                                x: 16
                                height: parent.height
                                labels: [qsTr("Subjects"), qsTr("All material")]
                                selected: course.tab
                                onChosen: index => course.tab = index
                            }
                            DeskFilters {
                                objectName: course.tab === 0 && course.hasSubjects ? "subject-filters" : "kind-filters"
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width / 2
                                labels: course.tab === 0 && course.hasSubjects ? root.progressLabels : root.kindLabels
                                selected: course.tab === 0 && course.hasSubjects
                                    ? root.progressFilters.indexOf(course.progressFilter)
                                    : root.kindFilters.indexOf(course.kindFilter)
                                onChosen: index => {
                                    if (course.tab === 0 && course.hasSubjects)
                                        course.progressFilter = root.progressFilters[index];
                                    else
                                        course.kindFilter = root.kindFilters[index];
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Qv.deskLine
                        }
                        DeskCourseBody {
                            width: parent.width
                            controller: course
                            emptyTitle: root.emptyTitle
                            emptyBody: root.emptyBody
                        }
                    }
                }
                CourseCornerCards {
                    objectName: "course-corner"
                    width: band.side
                    visible: course.hasCorner
                    controller: course
                    oneColumn: true
                }
            }
        }
    }
}
