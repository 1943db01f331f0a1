import QtQuick
import QtQuick.Controls
import Quorvel

// A course's study plan: how much is covered, the month calendar, and the
// shown month's days with their entries. A day in the calendar scrolls to
// its day; an entry opens a sheet with its details and, for a test, a button
// that opens the test.
PageScaffold {
    id: root

    required property string courseId
    readonly property alias controller: plan

    objectName: "courseTimetableScreen"
    title: qsTr("Course timetable")
    backTo: "/"

    CourseTimetableController {
        id: plan
        courseId: root.courseId
    }

    function openEntry(entryId) {
        sheet.entry = plan.entry(entryId);
        sheet.open();
    }

    AsyncView {
        id: view
        anchors.fill: parent
        query: plan.plan
        empty: plan.emptyPlan
        heights: [90, 300, 84, 84]
        router: root.router
        emptyView: Component {
            Flickable {
                contentHeight: none.implicitHeight
                EmptyState {
                    id: none
                    objectName: "plan-empty"
                    width: parent.width
                    art: "books"
                    title: qsTr("Course timetable")
                    body: qsTr("The coaching has not added this course’s timetable yet.")
                }
            }
        }
        delegate: Component {
            Item {
                Flickable {
                    id: list
                    objectName: "plan-list"
                    anchors.fill: parent
                    contentHeight: column.height + 32
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    NumberAnimation {
                        id: scroll
                        target: list
                        property: "contentY"
                        duration: 280
                        easing.type: Easing.OutCubic
                    }

                    function showDay(dayKey) {
                        plan.chooseDay(dayKey);
                        for (let i = 0; i < days.count; ++i) {
                            const group = days.itemAt(i);
                            if (group && group.group.key === dayKey) {
                                const top = group.mapToItem(column, 0, 0).y + column.y;
                                const limit = Math.max(0, list.contentHeight - list.height);
                                scroll.to = Math.max(0, Math.min(limit, top - list.height / 10));
                                scroll.restart();
                                return;
                            }
                        }
                    }

                    Column {
                        id: column
                        x: 20
                        y: 16
                        width: list.width - 40
                        spacing: 14

                        QvCard {
                            objectName: "plan-progress"
                            width: parent.width
                            padding: 18

                            Column {
                                spacing: 8
                                QvText {
                                    width: parent.width
                                    text: plan.courseTitle
                                    textStyle: Qv.TitleMedium
                                    fontWeight: Font.Bold
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                                QvText {
                                    objectName: "plan-covered"
                                    width: parent.width
                                    text: plan.coveredText
                                    color: Qv.muted
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                GradientBar {
                                    width: parent.width
                                    height: 8
                                    value: plan.coveredFraction
                                    colors: [Qv.success, Qv.success]
                                }
                            }
                        }
                        QvCard {
                            width: parent.width
                            padding: 12

                            PlanMonthGrid {
                                controller: plan
                                onDayChosen: dayKey => list.showDay(dayKey)
                            }
                        }
                        QvText {
                            objectName: "plan-nothing"
                            width: parent.width
                            visible: plan.nothingPlanned
                            text: qsTr("Nothing planned for this day.")
                            color: Qv.muted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Repeater {
                            id: days
                            model: plan.groups
                            delegate: DayGroup {
                                required property planDayGroup modelData
                                width: column.width
                                group: modelData
                                onOpened: entryId => root.openEntry(entryId)
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: plan.refreshing
                    onRefreshRequested: plan.refresh()
                }
            }
        }
    }

    BottomSheet {
        id: sheet
        objectName: "plan-entry-sheet"
        parent: Overlay.overlay
        property planEntryDetail entry
        readonly property bool hasTest: (entry.testId || "") !== ""

        contentItem: Flickable {
            implicitHeight: Math.min(details.implicitHeight, (sheet.parent ? sheet.parent.height : 600) * 0.8)
            contentHeight: details.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: details
                width: parent.width
                spacing: 10

                SheetHandle {}
                Flow {
                    width: parent.width
                    spacing: 8
                    Pill {
                        small: true
                        label: sheet.entry.kindLabel || ""
                        icon: sheet.entry.kindIcon || ""
                        textColor: sheet.entry.kindColour || Qv.violet
                    }
                    Pill {
                        objectName: "plan-covered-pill"
                        visible: !!sheet.entry.done
                        small: true
                        label: qsTr("Covered")
                        icon: "check_rounded"
                        textColor: Qv.success
                    }
                    QvText {
                        objectName: "plan-entry-date"
                        text: sheet.entry.dateLine || ""
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                    }
                }
                QvText {
                    width: parent.width
                    text: sheet.entry.topic || ""
                    textStyle: Qv.TitleLarge
                    fontWeight: Font.Bold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                SheetSection {
                    label: qsTr("Book")
                    body: sheet.entry.book || ""
                }
                SheetSection {
                    label: qsTr("In the app")
                    body: sheet.entry.details || ""
                    lineHeight: 1.45
                }
                SheetSection {
                    label: qsTr("Note")
                    body: sheet.entry.note || ""
                    muted: true
                }
                SheetSection {
                    label: qsTr("Test")
                    body: sheet.hasTest ? "" : (sheet.entry.testTitle || "")
                }
                QvButton {
                    objectName: "plan-open-test"
                    width: parent.width
                    visible: sheet.hasTest
                    iconName: "quiz_rounded"
                    text: (sheet.entry.testTitle || "") !== "" ? qsTr("Open the test") + " · " + sheet.entry.testTitle
                                                              : qsTr("Open the test")
                    onClicked: {
                        const testId = sheet.entry.testId;
                        sheet.close();
                        plan.openTest(testId);
                    }
                }
            }
        }
    }

    component SheetSection: Column {
        id: section
        required property string label
        required property string body
        property bool muted: false
        property real lineHeight: 1

        width: parent ? parent.width : 0
        visible: body !== ""
        spacing: 4
        Overline {
            text: section.label
            color: Qv.muted
        }
        QvText {
            width: parent.width
            text: section.body
            color: section.muted ? Qv.muted : Qv.ink
            lineHeight: section.lineHeight
        }
    }
}
