import QtQuick
import Quorvel

// The tests' pieces that have no page of their own here: the score trend
// with one test and with several, and the IELTS target sheet over them.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 520)

    title: "tests"

    Section {
        caption: "TrendChart, one test"
        width: sheet.column
        TrendChart {
            width: sheet.column
            points: [{ score: 64, average: 52, topper: 88 }]
        }
    }
    Section {
        caption: "TrendChart, five tests (120 % and −5 % stay on the chart)"
        width: sheet.column
        TrendChart {
            width: sheet.column
            points: [
                { score: 40, average: 45, topper: 80 },
                { score: 55, average: 50, topper: 92 },
                { score: -5, average: 48, topper: 85 },
                { score: 72, average: 55, topper: 120 },
                { score: 81, average: 58, topper: 95 }
            ]
        }
    }

    TargetSheet {
        id: target
        parent: sheet
    }
    // Opened once the sheet stands in its window, as a tap would open it.
    Timer {
        running: true
        interval: 1
        onTriggered: {
            target.controller.chooseBand("6.5");
            target.open();
        }
    }
}
