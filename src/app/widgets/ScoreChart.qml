import QtQuick
import Quorvel

// A smooth line chart of test scores (percentages, oldest first) that
// reveals from left to right over 1300 ms when first shown, with the labels
// spread across the width beneath it when there are any.
Column {
    id: root

    property list<real> values
    property list<string> labels
    property real chartHeight: 150
    property real reveal

    NumberAnimation on reveal {
        from: 0
        to: 1
        duration: 1300
        easing.type: Easing.OutCubic
    }

    Item {
        width: root.width
        height: root.chartHeight

        ChartPainter {
            objectName: "chart-painter"
            y: -bleed
            width: parent.width
            height: parent.height + 2 * bleed
            // Dots on the top and bottom edges show whole.
            bleed: 10
            values: root.values
            reveal: root.reveal
        }
    }
    Item {
        width: 1
        height: 8
        visible: root.labels.length > 0
    }
    Item {
        id: labelRow
        width: root.width
        height: childrenRect.height
        visible: root.labels.length > 0

        // The labels' own widths, so that the room left is shared equally
        // between them.
        readonly property real labelsWidth: {
            let total = 0;
            for (let i = 0; i < labels.count; ++i) {
                const label = labels.itemAt(i);
                if (label)
                    total += label.implicitWidth;
            }
            return total;
        }
        readonly property real gap: labels.count > 1 ? (width - labelsWidth) / (labels.count - 1) : 0

        Repeater {
            id: labels
            model: root.labels
            delegate: QvText {
                required property string modelData
                required property int index
                x: {
                    let before = 0;
                    for (let i = 0; i < index; ++i) {
                        const label = labels.itemAt(i);
                        if (label)
                            before += label.implicitWidth;
                    }
                    return before + index * labelRow.gap;
                }
                text: modelData
                textStyle: Qv.BodySmall
                color: Qv.faint
                wrapMode: Text.NoWrap
            }
        }
    }
}
