import QtQuick
import Quorvel

// The progress views after their first animation: rings, a count-up, bars
// and score charts.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)

    title: "Progress and charts"

    Section {
        caption: "ProgressRing 0, 0.72, 1.4; one colour"
        width: sheet.column
        Flow {
            width: sheet.column
            spacing: 12
            Repeater {
                model: [0, 0.72, 1.4]
                delegate: ProgressRing {
                    id: ring
                    required property real modelData
                    value: modelData
                    size: 80
                    strokeWidth: 9
                    colors: [Qv.mint, Qv.teal]
                    CountUp {
                        anchors.centerIn: parent
                        value: Math.min(1, Math.max(0, ring.modelData)) * 100
                        suffix: "%"
                        textStyle: Qv.TitleMedium
                    }
                }
            }
            ProgressRing {
                value: 0.4
                size: 80
                strokeWidth: 9
                colors: [Qv.coral]
            }
        }
    }
    Section {
        caption: "CountUp of 72.6 with \"%\""
        width: sheet.column
        CountUp {
            value: 72.6
            suffix: "%"
            textStyle: Qv.DisplaySmall
        }
    }
    Section {
        caption: "GradientBar 0, 0.5 and 1"
        width: sheet.column
        Repeater {
            model: [0, 0.5, 1]
            delegate: GradientBar {
                required property real modelData
                width: sheet.column
                height: 10
                value: modelData
            }
        }
    }
    Section {
        caption: "ScoreChart: five, one, none"
        width: sheet.column
        ScoreChart {
            width: sheet.column
            values: [42, 58, 51, 77, 120]
            labels: [sheet.t("Mar 2", "2 मार्च"), sheet.t("Mar 9", "9 मार्च"), sheet.t("Mar 16", "16 मार्च"),
                sheet.t("Mar 23", "23 मार्च"), sheet.t("Mar 30", "30 मार्च")]
        }
        ScoreChart {
            width: sheet.column
            chartHeight: 90
            values: [64]
        }
        ScoreChart {
            width: sheet.column
            chartHeight: 60
        }
    }
}
