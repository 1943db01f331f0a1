import QtQuick
import QtQuick.Controls
import Quorvel

// The Learn tab as one list: the hero with the search field, then either
// the search results (the count and the first 30 matches) or the hub (the
// shelves, the live classes, "Ask a doubt" and the recently opened items).
Flickable {
    id: root

    required property LearnController controller

    objectName: "learnList"
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: root.width

        LearnHero {
            width: parent.width
            initialText: root.controller.searchText
            onSearchChanged: text => root.controller.setSearch(text)
        }

        Loader {
            width: parent.width
            sourceComponent: root.controller.searching ? results : hub
        }

        NavClearance {}
    }

    Component {
        id: results
        Column {
            SectionHeader {
                objectName: "learn-result-count"
                width: parent.width
                leftPadding: 20
                rightPadding: 20
                topPadding: 24
                bottomPadding: 12
                title: root.controller.resultsText(root.controller.matchCount, Kit.language)
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            EmptyState {
                objectName: "learn-no-match"
                visible: root.controller.matchCount === 0
                width: parent.width
                compact: true
                art: "empty"
                title: qsTr("Nothing matches that")
            }
            AdaptiveGrid {
                objectName: "learn-matches"
                width: parent.width
                leftPadding: 20
                rightPadding: 20
                gap: 10
                minTileWidth: 340

                Repeater {
                    model: root.controller.matches
                    delegate: Entrance {
                        id: match
                        required property var model
                        offset: 18

                        LearnMaterialSlot {
                            material: match.model
                            subtitle: match.model.courseTitle
                        }
                    }
                }
            }
        }
    }

    Component {
        id: hub
        Column {
            id: hubColumn
            topPadding: 20
            spacing: 14

            Row {
                x: 20
                width: parent.width - 40
                height: Math.max(library.implicitHeight, videos.implicitHeight)
                spacing: 14

                Entrance {
                    index: 0
                    width: (parent.width - 14) / 2
                    height: parent.height
                    LearnHubTile {
                        id: library
                        objectName: "hub-library"
                        icon: "menu_book_rounded"
                        title: qsTr("Study library")
                        subtitle: root.controller.documentsText(root.controller.documentsCount, Kit.language)
                        accent: Qv.violet
                        onTapped: root.controller.openLibrary("notes")
                    }
                }
                Entrance {
                    index: 1
                    width: (parent.width - 14) / 2
                    height: parent.height
                    LearnHubTile {
                        id: videos
                        objectName: "hub-videos"
                        icon: "play_circle_rounded"
                        title: qsTr("Video lessons")
                        subtitle: root.controller.videosText(root.controller.videosCount, Kit.language)
                        accent: Qv.teal
                        onTapped: root.controller.openLibrary("videos")
                    }
                }
            }
            Row {
                x: 20
                width: parent.width - 40
                height: Math.max(live.implicitHeight, doubt.implicitHeight)
                spacing: 14

                Entrance {
                    index: 2
                    width: StudentApp.chatAvailability.available ? (parent.width - 14) / 2 : parent.width
                    height: parent.height
                    LearnHubTile {
                        id: live
                        objectName: "hub-live"
                        icon: "sensors_rounded"
                        title: qsTr("Live & recordings")
                        subtitle: qsTr("Live now, coming up and past classes")
                        accent: Qv.coral
                        onTapped: root.controller.openLiveClasses()
                    }
                }
                Entrance {
                    index: 3
                    visible: StudentApp.chatAvailability.available
                    width: (parent.width - 14) / 2
                    height: parent.height
                    LearnHubTile {
                        id: doubt
                        objectName: "hub-doubt"
                        icon: "psychology_rounded"
                        title: qsTr("Ask a doubt")
                        subtitle: qsTr("Ask your tutor — the answer comes in your chat")
                        accent: Qv.doubtAccent
                        onTapped: root.controller.askDoubt()
                    }
                }
            }
            Entrance {
                index: 4
                x: 20
                width: parent.width - 40
                height: implicitHeight
                visible: brainBreak.shown
                BrainBreakTile {
                    id: brainBreak
                }
            }

            SectionHeader {
                visible: root.controller.recent.count > 0
                width: parent.width
                leftPadding: 20
                rightPadding: 20
                topPadding: 12
                title: qsTr("Recently opened")
                Accessible.role: Accessible.Heading
                Accessible.name: title
            }
            AdaptiveGrid {
                objectName: "learn-recent"
                visible: root.controller.recent.count > 0
                width: parent.width
                leftPadding: 20
                rightPadding: 20
                gap: 10
                minTileWidth: 340

                Repeater {
                    model: root.controller.recent
                    delegate: Entrance {
                        id: recentItem
                        required property string id
                        required property string title
                        required property string kind
                        required property string courseId
                        required property string courseTitle
                        required property string subject
                        required property real progress

                        LearnRecentRow {
                            itemId: recentItem.id
                            title: recentItem.title
                            kind: recentItem.kind
                            courseId: recentItem.courseId
                            courseTitle: recentItem.courseTitle
                            subject: recentItem.subject
                            progress: recentItem.progress
                            onOpen: (materialId, courseId) => root.controller.openMaterial(materialId, courseId)
                        }
                    }
                }
            }
        }
    }
}
