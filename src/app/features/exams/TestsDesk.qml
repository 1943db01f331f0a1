import QtQuick
import Quorvel

// The tests tab on a wide desktop window: a top bar with "My progress", the
// live tests running now, the figure boxes (average, tests taken, best score
// and the score trend), the Upcoming, Open and Done strip, and the chosen
// group's rows in one card.
DeskPage {
    id: root

    required property TestsTabController controller
    signal openTest(var entry)

    readonly property deskScoreFigures figures: controller.deskFigures
    readonly property list<testEntry> rows: controller.deskRows

    objectName: "testsDesk"

    topBar: Component {
        Rectangle {
            height: 52
            color: "white"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
            QvText {
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Tests")
                textStyle: Qv.TitleMedium
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            DeskButton {
                objectName: "open-progress"
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                iconName: "show_chart_rounded"
                text: qsTr("My progress")
                onClicked: root.controller.openProgress()
            }
        }
    }

    component Stat: Rectangle {
        id: box
        required property string label
        required property string value
        property string under
        property color underTone: Qv.muted
        // Shown fainter and smaller after the value (" / 14").
        property string after
        // What a screen reader says of the box, in plain text.
        property string spoken: under !== "" ? label + " " + value + " " + under : label + " " + value
        default property alias lead: leadSlot.data
        height: 132
        radius: 8
        color: "white"
        border.color: Qv.deskLine
        Accessible.role: Accessible.StaticText
        Accessible.name: spoken
        Item {
            id: leadSlot
            x: 20
            width: childrenRect.width
            height: childrenRect.height
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.left: leadSlot.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            DeskOverline {
                label: box.label
            }
            Row {
                width: parent.width
                spacing: 8
                QvText {
                    id: valueText
                    width: Math.min(implicitWidth, parent.width)
                    text: box.value
                    textStyle: Qv.HeadlineSmall
                    fontWeight: 800
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                QvText {
                    visible: box.after !== ""
                    anchors.baseline: valueText.baseline
                    width: Math.max(0, parent.width - valueText.width - parent.spacing)
                    text: box.after
                    textStyle: Qv.TitleSmall
                    color: Qv.faint
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
            QvText {
                visible: box.under !== ""
                width: parent.width
                text: box.under
                textStyle: Qv.LabelMedium
                color: box.underTone
                elide: Text.ElideRight
            }
        }
    }

    LiveNowTests {
        bottomPadding: 6
    }
    Row {
        id: stats
        objectName: "tests-desk-figures"
        spacing: 16
        // Five units and the four gaps between the boxes (the trend box
        // spans two units and the gap between them) fill the row.
        readonly property real unit: (width - 4 * spacing) / 5
        Stat {
            width: stats.unit
            label: qsTr("average")
            value: root.figures.average
            under: root.figures.trend
            underTone: root.figures.rising ? Qv.positive : Qv.negative
            ProgressRing {
                value: root.figures.averageShare
                size: 56
                strokeWidth: 6
            }
        }
        Stat {
            objectName: "tests-desk-taken"
            width: stats.unit
            label: qsTr("Tests taken")
            value: root.figures.taken + ""
            after: "/ " + root.figures.tests
            spoken: qsTr("Tests taken: %1 of %2").arg(root.figures.taken).arg(root.figures.tests)
            DeskGlyph {
                icon: "quiz_rounded"
                tone: Qv.violet
                size: 44
            }
        }
        Stat {
            width: stats.unit
            label: qsTr("Best score")
            value: root.figures.best
            DeskGlyph {
                icon: "emoji_events_rounded"
                tone: Qv.amber
                size: 44
            }
        }
        Rectangle {
            objectName: "desk-score-trend"
            width: stats.unit * 2 + stats.spacing
            height: 132
            radius: 8
            color: "white"
            border.color: Qv.deskLine
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Score trend")
            DeskOverline {
                x: 20
                y: 16
                label: qsTr("Score trend")
            }
            QvText {
                visible: root.figures.bars.length === 0
                anchors.centerIn: parent
                text: qsTr("No results yet")
                color: Qv.muted
            }
            Row {
                id: bars
                x: 20
                y: 40
                height: parent.height - 56
                spacing: 6
                readonly property real barWidth: Math.min(28, (parent.width - 40 - 7 * spacing) / 8)
                Repeater {
                    model: root.figures.bars
                    delegate: Rectangle {
                        required property real modelData
                        required property int index
                        anchors.bottom: parent.bottom
                        width: bars.barWidth
                        height: bars.height * modelData
                        radius: 3
                        color: Qv.violet
                        opacity: index === root.figures.bars.length - 1 ? 1 : 0.25
                    }
                }
            }
        }
    }
    Item {
        height: 20
    }
    DeskTabs {
        objectName: "tests-desk-tabs"
        labels: root.controller.deskTabs
        selected: root.controller.deskTab
        onChosen: index => root.controller.chooseDeskTab(index)
    }
    Item {
        height: 16
    }
    AsyncView {
        query: root.controller.tests
        heights: [64, 64, 64]
        router: StudentApp.router
        delegate: Component {
            Column {
                QvText {
                    objectName: "tests-desk-none"
                    visible: root.controller.group === 2 ? root.controller.done.length === 0 : root.rows.length === 0
                    width: parent.width
                    height: visible ? 80 : 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.controller.group === 1 ? qsTr("Nothing scheduled")
                        : root.controller.group === 2 ? qsTr("No results yet") : qsTr("You're all caught up")
                    color: Qv.muted
                }
                DeskCard {
                    objectName: "tests-desk-list"
                    visible: root.controller.group === 2 ? root.controller.done.length > 0 : root.rows.length > 0
                    width: parent.width
                    Column {
                        Repeater {
                            model: root.controller.group === 2 ? root.controller.done : root.rows
                            delegate: Item {
                                id: row
                                required property var modelData
                                required property int index
                                width: parent.width
                                height: tile.implicitHeight + (index > 0 ? 1 : 0)
                                Rectangle {
                                    visible: row.index > 0
                                    width: parent.width
                                    height: 1
                                    color: Qv.deskLine
                                }
                                Loader {
                                    id: tile
                                    y: row.index > 0 ? 1 : 0
                                    width: parent.width
                                    sourceComponent: root.controller.group === 2 ? attemptRow : testRow
                                }
                                Component {
                                    id: attemptRow
                                    AttemptTile {
                                        entry: row.modelData
                                        color: "transparent"
                                        onOpen: root.controller.openResult(row.modelData.attemptId)
                                    }
                                }
                                Component {
                                    id: testRow
                                    TestDeskRow {
                                        entry: row.modelData
                                        onStart: root.openTest(row.modelData)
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
