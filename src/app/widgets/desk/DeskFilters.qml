import QtQuick
import Quorvel

// Filter chips that flow in lines aligned to the end, 4 apart; the chip of
// `selected` is filled. A tap says `chosen` with the chip's index, also for
// the selected one.
Item {
    id: root

    property var labels: []
    property int selected: 0
    signal chosen(int index)

    // Lines are filled left to right and then pushed to the end of the
    // line; the order of the chips is kept.
    function layout() {
        const gap = 4;
        let line = [];
        let lineWidth = 0;
        let y = 0;
        let lineHeight = 0;
        const place = () => {
            let x = root.width - lineWidth;
            for (const chip of line) {
                chip.x = x;
                chip.y = y;
                x += chip.width + gap;
            }
        };
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i);
            if (!chip)
                continue;
            const needed = line.length === 0 ? chip.width : lineWidth + gap + chip.width;
            if (line.length > 0 && needed > root.width) {
                place();
                y += lineHeight + gap;
                line = [];
                lineWidth = 0;
                lineHeight = 0;
            }
            lineWidth = line.length === 0 ? chip.width : lineWidth + gap + chip.width;
            lineHeight = Math.max(lineHeight, chip.height);
            line.push(chip);
        }
        place();
        root.implicitHeight = line.length > 0 ? y + lineHeight : 0;
    }

    implicitWidth: 200
    onWidthChanged: layout()

    Repeater {
        id: chips
        model: root.labels
        delegate: Rectangle {
            id: chip
            required property string modelData
            required property int index
            readonly property bool isSelected: index === root.selected

            objectName: "desk-filter-" + index
            width: chipLabel.implicitWidth + 20
            height: chipLabel.implicitHeight + 12
            radius: 6
            color: isSelected ? "#EFEDFB"
                 : area.containsMouse || activeFocus ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.05)
                 : "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: isSelected
            Accessible.onPressAction: root.chosen(index)
            Keys.onReturnPressed: root.chosen(index)
            Keys.onSpacePressed: root.chosen(index)
            onWidthChanged: root.layout()

            Text {
                id: chipLabel
                anchors.centerIn: parent
                text: chip.modelData
                textFormat: Text.PlainText
                font: Qv.fontWith(Qv.LabelMedium, 0, chip.isSelected ? 600 : 500)
                color: chip.isSelected ? Qv.violet : Qv.muted
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.chosen(chip.index)
            }
        }
        onItemAdded: root.layout()
        onItemRemoved: root.layout()
    }
}
