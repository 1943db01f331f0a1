import QtQuick
import Quorvel

// The tests tab's performance header: the title, a lead sentence, the trend
// against earlier results, a ring with the average, three figures and the
// way to "My progress".
Aurora {
    id: root

    // See TestsTabController.snapshot.
    required property scoreSnapshot snapshot
    signal openProgress

    roundTop: false
    radius: 32
    implicitHeight: column.implicitHeight + 44

    Item {
        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14

            Overline {
                text: qsTr("Performance")
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            QvText {
                text: qsTr("Tests")
                textStyle: Qv.HeadlineMedium
                color: "white"
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                width: parent.width
                height: Math.max(ring.height, leadColumn.implicitHeight)
                Column {
                    id: leadColumn
                    width: parent.width - ring.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    QvText {
                        objectName: "snapshot-lead"
                        width: parent.width
                        text: root.snapshot.lead
                        textStyle: Qv.TitleSmall
                        color: "white"
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Pill {
                        objectName: "snapshot-trend"
                        visible: root.snapshot.trend !== ""
                        label: root.snapshot.trend
                        icon: root.snapshot.rising ? "trending_up_rounded" : "trending_down_rounded"
                        textColor: root.snapshot.rising ? Qv.teal : Qv.coral
                        background: Qt.rgba(1, 1, 1, 0.12)
                        small: false
                    }
                }
                ProgressRing {
                    id: ring
                    anchors.right: parent.right
                    value: root.snapshot.average / 100
                    size: 108
                    strokeWidth: 11
                    colors: [Qv.teal, Qv.teal]
                    trackColor: Qt.rgba(1, 1, 1, 0.12)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Math.round(root.snapshot.average) + "% " + qsTr("average")
                    Column {
                        anchors.centerIn: parent
                        CountUp {
                            anchors.horizontalCenter: parent.horizontalCenter
                            value: root.snapshot.average
                            suffix: "%"
                            font: Qv.fontWith(Qv.TitleLarge, 0, 800)
                            color: "white"
                        }
                        QvText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("average")
                            textStyle: Qv.LabelSmall
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                    }
                }
            }
            Row {
                id: stats
                width: parent.width
                readonly property real third: width / 3
                Stat {
                    width: stats.third
                    value: root.snapshot.taken
                    label: qsTr("Tests taken")
                    onDark: true
                    suffix: ""
                }
                Stat {
                    width: stats.third
                    value: root.snapshot.best
                    label: qsTr("Best score")
                    onDark: true
                    suffix: "%"
                }
                Stat {
                    width: stats.third
                    value: root.snapshot.resultsOut
                    label: qsTr("Results out")
                    onDark: true
                    suffix: ""
                }
            }
            QvButton {
                objectName: "open-progress"
                fill: Qt.rgba(1, 1, 1, 0.14)
                iconName: "show_chart_rounded"
                text: qsTr("My progress")
                Accessible.name: text
                onClicked: root.openProgress()
            }
        }
    }
}
