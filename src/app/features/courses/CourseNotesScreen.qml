import QtQuick
import QtQuick.Controls
import Quorvel

// The student's own timed notes of one course, in the backend's order; a
// note opens its lesson at its moment.
PageScaffold {
    id: root

    required property string courseId
    readonly property alias controller: notes

    objectName: "courseNotesScreen"
    title: qsTr("Course notes")
    backTo: "/"

    CourseNotesController {
        id: notes
        courseId: root.courseId
    }

    AsyncView {
        anchors.fill: parent
        hasValue: notes.hasValue
        error: notes.error
        empty: notes.empty
        retryable: true
        onRetry: notes.retry()
        heights: [72, 72, 72]
        router: root.router
        emptyView: Component {
            Flickable {
                contentHeight: none.implicitHeight
                EmptyState {
                    id: none
                    objectName: "notes-empty"
                    width: parent.width
                    art: "books"
                    title: qsTr("Course notes")
                    body: qsTr("No notes yet")
                }
            }
        }
        delegate: Component {
            Item {
                ListView {
                    id: list
                    objectName: "notes-list"
                    anchors.fill: parent
                    clip: true
                    spacing: 10
                    topMargin: 16
                    bottomMargin: 24
                    leftMargin: 20
                    rightMargin: 20
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}
                    model: notes.rows
                    delegate: QvCard {
                        id: note
                        required property string noteId
                        required property string title
                        required property string body
                        required property string lesson
                        required property string at
                        required property string route

                        objectName: "note-" + noteId
                        width: ListView.view.width - 40
                        padding: 16
                        radius: Qv.tileRadius
                        tappable: true
                        Accessible.name: title
                        Accessible.description: at !== "" ? lesson + ", " + at : lesson
                        onTapped: notes.open(note.route)

                        Column {
                            spacing: 6
                            Row {
                                width: parent.width
                                spacing: 8
                                Pill {
                                    visible: note.at !== ""
                                    small: true
                                    icon: "schedule_rounded"
                                    label: note.at
                                    textColor: Qv.violet
                                }
                                QvText {
                                    width: parent.width - (note.at !== "" ? 90 : 0)
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: note.lesson
                                    textStyle: Qv.LabelMedium
                                    color: Qv.muted
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    wrapMode: Text.NoWrap
                                }
                            }
                            QvText {
                                width: parent.width
                                text: note.title
                                textStyle: Qv.TitleSmall
                                fontWeight: Font.Bold
                            }
                            QvText {
                                width: parent.width
                                visible: note.body !== ""
                                text: note.body
                                textStyle: Qv.BodyMedium
                                color: Qv.muted
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: notes.refreshing
                    onRefreshRequested: notes.refresh()
                }
            }
        }
    }
}
