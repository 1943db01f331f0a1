import QtQuick
import Quorvel

// The tests tab on a wide desktop window: a top bar with "My progress", the
// figure boxes (average, tests taken, best score and the score trend), the
// Upcoming, Open and Done strip, and the chosen group's rows in one card.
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
        default property alias lead: leadSlot.data
        height: 132
        radius: 8
        color: "white"
        border.color: Qv.deskLine
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value + " " + under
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
            QvText {
                width: parent.width
                text: box.value
                textFormat: Text.StyledText
                textStyle: Qv.HeadlineSmall
                font.weight: 800
                elide: Text.ElideRight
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

    Row {
        id: stats
        spacing: 16
        readonly property real unit: (width - 3 * spacing) / 5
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
            width: stats.unit
            label: qsTr("Tests taken")
            value: root.figures.taken + "<font color=\"" + Qv.faint + "\" size=\"2\">  / " + root.figures.tests + "</font>"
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
