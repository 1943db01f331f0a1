import QtQuick
import QtQuick.Controls
import Quorvel

// The students this student has blocked, each with "Unblock".
Rectangle {
    id: root

    property var arguments: ({})
    readonly property alias model: blocked

    objectName: "blockedStudentsScreen"
    color: Qv.canvas

    BlockedStudentsModel {
        id: blocked
    }

    Item {
        id: bar
        width: parent.width
        height: 64

        QvButton {
            id: back
            objectName: "blocked-back"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            iconName: "arrow_back"
            leftPadding: 10
            rightPadding: 10
            Accessible.name: qsTr("Back")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Back")
            ToolTip.delay: 500
            onClicked: StudentApp.router.canPop ? StudentApp.router.pop() : StudentApp.router.go("/")
        }
        QvText {
            objectName: "blocked-title"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Blocked students")
            textStyle: Qv.TitleLarge
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
        }
    }

    AsyncView {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        hasValue: blocked.hasValue
        error: blocked.error
        heights: [60, 60]
        retry: () => blocked.retry()
        router: StudentApp.router
        delegate: blocked.students.length === 0 ? noneView : listView
    }

    Component {
        id: noneView
        Item {
            QvText {
                objectName: "blocked-none"
                x: 20
                y: 20
                width: parent.width - 40
                text: qsTr("You have not blocked anyone.")
                textStyle: Qv.BodyLarge
                color: Qv.muted
            }
        }
    }

    Component {
        id: listView
        ListView {
            objectName: "blocked-list"
            clip: true
            leftMargin: 20
            rightMargin: 20
            topMargin: 8
            bottomMargin: 24
            model: root.model.students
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
                }
                Item {
                    width: 1
                    height: 10
                }
            }

            delegate: Item {
                id: row
                required property var modelData
                objectName: "blocked-" + modelData.studentId
                width: ListView.view.width - 40
                height: 56

                Avatar {
                    id: avatar
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.modelData.name
                    size: 36
                }
                QvText {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: unblock.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    textStyle: Qv.BodyLarge
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                QvButton {
                    id: unblock
                    objectName: "unblock-" + row.modelData.studentId
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "text"
                    text: qsTr("Unblock")
                    onClicked: root.model.unblock(row.modelData.studentId)
                }
            }
        }
    }
}
