import QtQuick
import QtQuick.Controls
import Quorvel

// One library shelf: all the notes, or all the videos ("/library/videos"),
// of every course, grouped by course.
PageScaffold {
    id: root

    required property string shelf
    readonly property alias controller: library

    objectName: "libraryScreen"
    title: library.videos ? qsTr("Video lessons") : qsTr("Study library")
    backTo: "/?tab=3"

    LibraryController {
        id: library
        shelf: root.shelf
    }

    AsyncView {
        anchors.fill: parent
        hasValue: library.hasValue
        error: library.error
        empty: library.empty
        retryable: true
        heights: [72, 72, 72, 72]
        router: root.router
        onRetry: library.retry()
        emptyArt: library.videos ? "video" : "books"
        emptyTitle: library.videos ? qsTr("No videos yet") : qsTr("No notes yet")
        emptyBody: qsTr("New notes and videos appear here as your coaching adds them.")
        delegate: Component {
            Flickable {
                objectName: "library-list"
                contentWidth: width
                contentHeight: groups.implicitHeight + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: groups
                    width: parent.width

                    Repeater {
                        model: library.groups
                        delegate: Column {
                            id: group
                            required property libraryGroup modelData
                            width: groups.width

                            SectionHeader {
                                width: parent.width
                                leftPadding: 20
                                rightPadding: 20
                                topPadding: 20
                                bottomPadding: 12
                                title: group.modelData.courseTitle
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
                                    model: group.modelData.materials
                                    delegate: Entrance {
                                        id: tile
                                        required property learnMaterial modelData
                                        offset: 18

                                        LearnMaterialSlot {
                                            material: tile.modelData
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
