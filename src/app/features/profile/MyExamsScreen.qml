import QtQuick
import QtQuick.Controls
import Quorvel

// The student's exams, the coaching's and their own; their own ones carry a
// menu to edit or delete them, and "Add exam" adds one (up to five). A pull
// asks the list again.
PageScaffold {
    id: root

    readonly property alias controller: screen
    readonly property alias form: formSheet

    objectName: "myExamsScreen"
    title: qsTr("My exams")
    backTo: "/"

    MyExamsScreenController {
        id: screen
        onAddAllowed: formSheet.openFor("", "", "")
    }
    ExamCardController {
        id: cards
    }

    function confirmDelete(exam) {
        Dialogs.confirm(root, screen.deleteTitle(exam.name), qsTr("Delete"), {
            danger: true
        }).then(confirmed => {
            if (confirmed)
                screen.remove(exam.id);
        });
    }

    AsyncView {
        anchors.fill: parent
        hasValue: screen.hasValue
        error: screen.error
        empty: screen.empty
        retryable: true
        onRetry: screen.retry()
        heights: [110, 84]
        router: root.router
        emptyArt: "calendar"
        emptyTitle: qsTr("No exams yet")
        emptyBody: qsTr("Add the exams you are preparing for and Today counts down the days.")
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "exams-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        x: 20
                        width: scroller.width - 40
                        topPadding: 8
                        bottomPadding: 96
                        spacing: 10

                        Repeater {
                            model: cards.exams
                            delegate: ExamTile {
                                id: tile
                                required property examRow modelData
                                // The menu of one of the student's own exams.
                                readonly property Component ownMenu: Component {
                                    ExamMenuButton {
                                        examId: tile.modelData.id
                                        examName: tile.modelData.name
                                        onEdit: formSheet.openFor(tile.modelData.id, tile.modelData.name,
                                            Qt.formatDate(tile.modelData.day, "yyyy-MM-dd"))
                                        onRemove: root.confirmDelete(tile.modelData)
                                    }
                                }
                                width: column.width
                                exam: modelData
                                controller: cards
                                trailing: modelData.personal ? ownMenu : null
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: screen.refreshing
                    onRefreshRequested: screen.refresh()
                }
            }
        }
    }

    QvButton {
        objectName: "exam-add"
        visible: screen.canAdd
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        iconName: "add"
        text: qsTr("Add exam")
        onClicked: screen.add()
    }

    ExamFormSheet {
        id: formSheet
        parent: Overlay.overlay
    }
}
