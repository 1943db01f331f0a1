import QtQuick
import Quorvel

// The sidebar's course tree: one row per course, the open one with its
// shortcuts (subjects, online tests, and the lesson last opened in it).
Column {
    id: root

    required property DeskSidebarController controller

    Repeater {
        model: root.controller.courses
        delegate: Column {
            id: course
            required property string id
            required property string title
            required property bool open
            required property bool current
            required property bool subjectsSelected
            required property bool testsSelected
            required property string lastItemId
            required property bool continueSelected

            width: root.width

            Item {
                id: courseRow
                objectName: "nav-course-row-" + course.id
                width: parent.width
                height: 34
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: course.title
                Accessible.checkable: true
                Accessible.checked: course.open
                Accessible.onPressAction: root.controller.toggleCourse(course.id)
                Keys.onReturnPressed: root.controller.toggleCourse(course.id)
                Keys.onSpacePressed: root.controller.toggleCourse(course.id)

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: rowArea.containsMouse || courseRow.activeFocus
                        ? Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.05) : "transparent"
                }
                Icon {
                    id: chevron
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: course.open ? "expand_more_rounded" : "chevron_right_rounded"
                    size: 18
                    color: Qv.muted
                }
                Text {
                    objectName: "nav-course-title-" + course.id
                    anchors.left: chevron.right
                    anchors.leftMargin: 6
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: course.title
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.BodyMedium, 0, course.current ? 600 : 500)
                    color: course.current ? Qv.violet : Qv.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.controller.toggleCourse(course.id)
                }
            }

            // Only the open course has its shortcuts built.
            Loader {
                active: course.open
                width: parent.width
                sourceComponent: Item {
                    width: parent.width
                    height: subRows.implicitHeight + 4

                    Rectangle {
                        x: 22
                        width: 1
                        height: subRows.implicitHeight
                        color: Qv.deskLine
                    }
                    Column {
                        id: subRows
                        x: 22
                        width: parent.width - 22

                        SidebarSubRow {
                            objectName: "nav-course-" + course.id
                            width: parent.width
                            label: qsTr("Subjects")
                            selected: course.subjectsSelected
                            onTapped: root.controller.openSubjects(course.id)
                        }
                        SidebarSubRow {
                            objectName: "nav-course-tests-" + course.id
                            width: parent.width
                            label: qsTr("Online tests")
                            selected: course.testsSelected
                            onTapped: root.controller.openTests(course.id)
                        }
                        SidebarSubRow {
                            objectName: "nav-course-continue-" + course.id
                            visible: course.lastItemId !== ""
                            width: parent.width
                            label: qsTr("Continue lesson")
                            selected: course.continueSelected
                            onTapped: root.controller.continueLesson(course.id)
                        }
                    }
                }
            }
        }
    }
}
