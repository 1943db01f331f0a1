import QtQuick
import QtQuick.Controls
import Quorvel

// The students this student has blocked, each with "Unblock".
PageScaffold {
    id: root

    readonly property alias controller: blocked

    objectName: "blockedStudentsScreen"
    title: qsTr("Blocked students")
    backTo: "/"

    BlockedStudentsController {
        id: blocked
    }

    AsyncView {
        anchors.fill: parent
        query: blocked.students
        heights: [60, 60]
        router: root.router
        emptyView: Component {
            Item {
                QvText {
                    objectName: "blocked-none"
                    x: 20
                    y: 20
                    width: parent.width - 40
                    text: qsTr("You have not blocked anyone.")
                    textStyle: Qv.BodyLarge
                    color: Qv.muted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        delegate: Component {
            ListView {
                objectName: "blocked-list"
                clip: true
                leftMargin: 20
                rightMargin: 20
                topMargin: 8
                bottomMargin: 24
                model: blocked.students.value
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                header: Column {
                    width: ListView.view.width - 40
                    QvText {
                        objectName: "blocked-note"
                        width: parent.width
                        text: qsTr("You don't see their comments or chats, and they don't see yours.")
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Item {
                        width: 1
                        height: 10
                    }
                }

                delegate: BlockedStudentRow {
                    width: ListView.view.width - 40
                    onUnblock: blocked.unblock(studentId)
                }
            }
        }
    }
}
