import QtQuick
import QtQuick.Controls
import Quorvel

// Every live class of the student's courses: on air now, coming up and
// past classes. A pull asks the list again.
PageScaffold {
    id: root

    readonly property alias controller: live

    objectName: "liveClassesScreen"
    title: qsTr("Live & recordings")
    backTo: "/?tab=3"

    LiveClassesController {
        id: live
    }

    AsyncView {
        anchors.fill: parent
        hasValue: live.hasValue
        error: live.error
        empty: live.empty
        retryable: true
        heights: [72, 72, 72, 72]
        router: root.router
        onRetry: live.retry()
        emptyArt: "video"
        emptyTitle: qsTr("No live classes yet")
        emptyBody: qsTr("When your coaching schedules a live class, it shows here and on Today.")
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "live-classes-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: sections.implicitHeight + 40
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: sections
                        width: parent.width

                        Repeater {
                            model: [{
                                    "name": "live-on-air",
                                    "title": qsTr("On air now"),
                                    "rows": live.onAir
                                }, {
                                    "name": "live-coming-up",
                                    "title": qsTr("Coming up"),
                                    "rows": live.comingUp
                                }, {
                                    "name": "live-past",
                                    "title": qsTr("Past classes"),
                                    "rows": live.past
                                }]
                            delegate: Column {
                                id: section
                                required property var modelData

                                objectName: modelData.name
                                visible: modelData.rows.length > 0
                                width: sections.width

                                SectionHeader {
                                    width: parent.width
                                    leftPadding: 20
                                    rightPadding: 20
                                    topPadding: 20
                                    bottomPadding: 12
                                    title: section.modelData.title
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: title
                                }
                                AdaptiveGrid {
                                    width: parent.width
                                    leftPadding: 20
                                    rightPadding: 20
                                    gap: 10
                                    minTileWidth: 340

                                    Repeater {
                                        model: section.modelData.rows
                                        delegate: Entrance {
                                            id: entry
                                            required property liveRow modelData
                                            offset: 18

                                            LiveClassRow {
                                                materialId: entry.modelData.materialId
                                                title: entry.modelData.title
                                                courseTitle: entry.modelData.courseTitle
                                                onAir: entry.modelData.onAir
                                                past: entry.modelData.past
                                                recorded: entry.modelData.recordingId !== ""
                                                whenText: entry.modelData.startsAt
                                                    && !isNaN(entry.modelData.startsAt.getTime())
                                                    ? live.liveWhen(entry.modelData.startsAt, Kit.language) : ""
                                                onOpen: root.router.push(live.routeOf(entry.modelData))
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    // The list is asked again; the indicator does not wait.
                    onRefreshRequested: live.retry()
                }
            }
        }
    }
}
