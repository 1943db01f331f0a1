import QtQuick
import QtQuick.Controls
import Quorvel

// The Courses tab on the desktop: a search field and subject chips over a
// table of the courses with their progress and last opened item.
DeskPage {
    id: root

    readonly property alias controller: courses

    objectName: "courses-list"

    DeskCoursesController {
        id: courses
    }

    topBar: Component {
        Rectangle {
            implicitHeight: 52
            color: Qv.canvas
            QvText {
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Courses")
                textStyle: Qv.TitleSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
        }
    }

    Item {
        implicitHeight: Math.max(search.height, chips.visible ? chips.implicitHeight : 0)

        TextField {
            id: search
            objectName: "course-search"
            width: 320
            height: 38
            placeholderText: qsTr("Search your courses")
            placeholderTextColor: Qv.muted
            color: Qv.ink
            font: Qv.font(Qv.BodyMedium)
            leftPadding: 36
            rightPadding: 12
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            Accessible.name: qsTr("Search your courses")
            onTextChanged: courses.setSearch(text)

            background: Rectangle {
                color: "white"
                radius: 8
                border.width: search.activeFocus ? 1.5 : 1
                border.color: search.activeFocus ? Qv.violet : Qv.deskLine
                Icon {
                    x: 11
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search_rounded"
                    size: 17
                    color: Qv.muted
                }
            }
        }
        Flow {
            id: chips
            objectName: "course-chips"
            visible: courses.subjects.length >= 2
            anchors.left: search.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            y: Math.max(0, (search.height - 30) / 2)
            spacing: 8

            DeskCourseChip {
                objectName: "course-chip-all"
                label: qsTr("All")
                selected: courses.subject === ""
                onTapped: courses.chooseSubject("")
            }
            Repeater {
                model: courses.subjects
                delegate: DeskCourseChip {
                    required property string modelData
                    required property int index
                    objectName: "course-chip-" + index
                    label: modelData
                    selected: courses.subject === modelData
                    onTapped: courses.chooseSubject(modelData)
                }
            }
        }
    }

    Item {
        implicitHeight: 16
    }

    AsyncView {
        objectName: "courses-table"
        height: implicitHeight
        query: courses.courses
        heights: [80, 80, 80]
        router: StudentApp.router
        // A failed reload keeps the table: the failure shows only with no
        // courses at hand.
        error: courses.courses && !courses.courses.hasValue ? courses.courses.error : null
        emptyArt: "books"
        emptyTitle: qsTr("You are not in any course yet.")
        emptyBody: qsTr("Your coaching will add you to a course.")
        delegate: Component {
            DeskCard {
                Column {
                    Item {
                        id: header
                        // The rows' "Continue" column: 96, or the button's own
                        // width should its label need more.
                        readonly property real buttonColumn: {
                            const first = rows.count > 0 ? rows.itemAt(0) : null;
                            const row = first ? first.children[1] : null;
                            const count = row ? row.children.length : 0;
                            for (let i = 0; i < count; ++i) {
                                const child = row.children[i];
                                if (child.objectName.startsWith("course-continue-") && child.width > 0)
                                    return child.width;
                            }
                            return 96;
                        }
                        readonly property real lastX: width - 16 - buttonColumn - 16 - 200

                        objectName: "courses-header"
                        width: parent.width
                        height: 40

                        DeskOverline {
                            objectName: "courses-header-course"
                            x: 152
                            width: Math.max(0, header.lastX - 24 - 220 - 16 - 152)
                            anchors.verticalCenter: parent.verticalCenter
                            label: qsTr("Course")
                        }
                        DeskOverline {
                            objectName: "courses-header-progress"
                            x: header.lastX - 24 - 220
                            width: 220
                            anchors.verticalCenter: parent.verticalCenter
                            label: qsTr("Progress")
                        }
                        DeskOverline {
                            objectName: "courses-header-last"
                            x: header.lastX
                            width: 200
                            anchors.verticalCenter: parent.verticalCenter
                            label: qsTr("Last opened")
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qv.deskLine
                    }
                    QvText {
                        objectName: "courses-no-match"
                        visible: courses.shown.count === 0
                        x: 16
                        topPadding: 16
                        bottomPadding: 16
                        text: qsTr("Nothing matches that")
                        textStyle: Qv.BodyMedium
                        color: Qv.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        id: rows
                        model: courses.shown
                        delegate: Column {
                            id: row
                            required property int index
                            required property var model
                            width: parent.width
                            Rectangle {
                                visible: row.index > 0
                                width: parent.width
                                height: 1
                                color: Qv.deskLine
                            }
                            DeskCourseRow {
                                width: parent.width
                                course: courses.shown.get(row.index)
                                compact: false
                                // The revision makes the column follow the study log.
                                last: courses.revision >= 0 ? courses.lastOpened(row.model.id) ?? null : null
                            }
                        }
                    }
                }
            }
        }
    }
}
