import QtQuick
import Quorvel

// The result's header on the dark gradient: Back and the test's title, the
// score ring with the percentage and score, the verdict, the IELTS band and
// pass pills, and the right, wrong and skipped counts. Confetti plays over
// it for a pass (or from 70 % when the test has no pass mark).
Aurora {
    id: root

    // See heroEntry.
    required property heroEntry hero
    signal back

    roundTop: false
    radius: 28
    implicitHeight: column.implicitHeight + 48

    Item {
        Column {
            id: column
            x: 20
            y: 16
            width: parent.width - 40
            spacing: 14

            Row {
                width: parent.width
                spacing: 12
                GlassButton {
                    objectName: "result-back"
                    icon: "arrow_back_rounded"
                    tooltip: qsTr("Back")
                    onTapped: root.back()
                }
                QvText {
                    width: parent.width - 60
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.hero.title
                    textStyle: Qv.TitleMedium
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Entrance {
                index: 0
                anchors.horizontalCenter: parent.horizontalCenter
                ProgressRing {
                    objectName: "result-ring"
                    value: root.hero.percent / 100
                    size: 168
                    strokeWidth: 14
                    colors: [root.hero.tone, Qt.tint(root.hero.tone, Qt.rgba(0.12, 0.75, 0.7, 0.5))]
                    trackColor: Qt.rgba(1, 1, 1, 0.12)
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: Math.round(root.hero.percent) + "%"
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        CountUp {
                            anchors.horizontalCenter: parent.horizontalCenter
                            value: root.hero.percent
                            suffix: "%"
                            font: Qv.fontWith(Qv.DisplaySmall, 0, 800)
                            color: "white"
                        }
                        QvText {
                            objectName: "score"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.hero.score
                            textStyle: Qv.LabelLarge
                            color: Qt.rgba(1, 1, 1, 0.75)
                        }
                    }
                }
            }
            Entrance {
                index: 1
                anchors.horizontalCenter: parent.horizontalCenter
                QvText {
                    objectName: "result-verdict"
                    text: root.hero.verdict
                    textStyle: Qv.HeadlineSmall
                    color: root.hero.tone
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Entrance {
                index: 2
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.hero.band !== "" || root.hero.hasPassed
                Row {
                    spacing: 8
                    Pill {
                        objectName: "ielts-band"
                        visible: root.hero.band !== ""
                        label: root.hero.band
                        icon: "military_tech_rounded"
                        textColor: Qv.amber
                        background: Qt.rgba(1, 0.75, 0.2, 0.18)
                        small: false
                    }
                    Pill {
                        objectName: "result-passed"
                        visible: root.hero.hasPassed
                        label: root.hero.passedText
                        icon: root.hero.passed ? "verified_rounded" : "flag_rounded"
                        textColor: root.hero.passed ? Qv.teal : Qv.coral
                        background: Qt.rgba(1, 1, 1, 0.12)
                        small: false
                    }
                }
            }
            Entrance {
                index: 3
                width: parent.width
                Row {
                    id: chips
                    spacing: 10
                    readonly property real chipWidth: (width - 20) / 3
                    Repeater {
                        model: [
                            { label: qsTr("Right"), count: root.hero.correct, tone: Qv.teal, icon: "check_rounded" },
                            { label: qsTr("Wrong"), count: root.hero.wrong, tone: Qv.coral, icon: "close_rounded" },
                            { label: qsTr("Skipped"), count: root.hero.skipped, tone: Qt.rgba(1, 1, 1, 0.8), icon: "remove_rounded" }
                        ]
                        delegate: Rectangle {
                            required property var modelData
                            width: chips.chipWidth
                            height: 64
                            radius: 16
                            color: Qt.rgba(1, 1, 1, 0.08)
                            border.color: Qt.rgba(1, 1, 1, 0.14)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.label + " " + modelData.count
                            Column {
                                anchors.centerIn: parent
                                spacing: 2
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 4
                                    Icon {
                                        name: modelData.icon
                                        size: 16
                                        color: modelData.tone
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    CountUp {
                                        value: modelData.count
                                        font: Qv.fontWith(Qv.TitleMedium, 0, 800)
                                        color: "white"
                                    }
                                }
                                QvText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    textStyle: Qv.LabelSmall
                                    color: Qt.rgba(1, 1, 1, 0.7)
                                }
                            }
                        }
                    }
                }
            }
        }
        Loader {
            anchors.fill: parent
            active: root.hero.confetti === true
            sourceComponent: Confetti {}
        }
    }
}
