import QtQuick
import Quorvel

// The body of the desktop course tabs: loading, the failure of the materials
// or the content tree, the material rows (on "All material", or when the
// course has no subjects), or the subject rows.
AsyncView {
    id: root

    required property CourseScreenController controller
    required property string emptyTitle
    required property string emptyBody

    readonly property bool showsMaterials: controller.tab === 1 || !controller.hasSubjects

    query: QueryGroup {
        queries: [root.controller.materials, root.controller.content]
    }
    heights: [64, 64, 64]
    errorName: "course-error"
    router: StudentApp.router
    empty: root.showsMaterials && !root.controller.hasMaterial
    emptyView: Component {
        EmptyState {
            objectName: "course-empty"
            compact: true
            art: "books"
            title: root.emptyTitle
            body: root.emptyBody
        }
    }
    delegate: Component {
        Column {
            Repeater {
                model: root.showsMaterials ? root.controller.shownMaterials : null
                delegate: Column {
                    id: materialRow
                    required property int index
                    required property string materialId
                    required property string title
                    required property string kind
                    required property real pageCount
                    required property var watchedPercent
                    required property var durationSeconds
                    width: root.width

                    Rectangle {
                        x: 16
                        width: parent.width - 32
                        height: 1
                        visible: materialRow.index > 0
                        color: Qv.deskLine
                    }
                    MaterialTile {
                        x: 4
                        width: parent.width - 8
                        card: false
                        materialId: materialRow.materialId
                        title: materialRow.title
                        kind: materialRow.kind
                        pageCount: materialRow.pageCount
                        watchedPercent: materialRow.watchedPercent
                        durationSeconds: materialRow.durationSeconds
                        courseId: root.controller.courseId
                    }
                }
            }
            QvText {
                objectName: "subjects-none"
                x: 16
                width: parent.width - 32
                topPadding: 16
                bottomPadding: 16
                visible: !root.showsMaterials && root.controller.shownSubjects.count === 0
                text: qsTr("Nothing here yet.")
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: !root.showsMaterials ? root.controller.shownSubjects : null
                delegate: Item {
                    id: subjectRow
                    required property int index
                    required property string subjectId
                    required property string number
                    required property string title
                    required property string description
                    required property int percent
                    required property string length

                    function go() {
                        StudentApp.router.push(CourseCards.subjectRoute(subjectRow.subjectId, root.controller.courseId));
                    }

                    objectName: "subject-" + subjectId
                    width: root.width
                    height: 64
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.onPressAction: go()
                    Keys.onReturnPressed: go()
                    Keys.onSpacePressed: go()

                    Rectangle {
                        anchors.fill: parent
                        color: area.containsMouse ? Qv.canvas : "transparent"
                        border.width: subjectRow.activeFocus ? 2 : 0
                        border.color: Qv.violet
                    }
                    Rectangle {
                        x: 16
                        width: parent.width - 32
                        height: 1
                        visible: subjectRow.index > 0
                        color: Qv.deskLine
                    }
                    QvText {
                        id: numberText
                        x: 16
                        width: 48
                        anchors.verticalCenter: parent.verticalCenter
                        text: subjectRow.number
                        textStyle: Qv.TitleMedium
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                    }
                    Column {
                        anchors.left: numberText.right
                        anchors.right: lengthText.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        QvText {
                            width: parent.width
                            text: subjectRow.title
                            textStyle: Qv.TitleSmall
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                        }
                        QvText {
                            width: parent.width
                            visible: subjectRow.description !== ""
                            text: subjectRow.description
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                        }
                    }
                    QvText {
                        id: lengthText
                        anchors.right: ring.left
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: subjectRow.length
                        textStyle: Qv.LabelMedium
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                    }
                    DeskRing {
                        id: ring
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        percent: subjectRow.percent
                        size: 34
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: subjectRow.go()
                    }
                }
            }
        }
    }
}
