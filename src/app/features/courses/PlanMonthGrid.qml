import QtQuick
import Quorvel

// The month calendar of a study plan: the month with Previous and Next,
// the weekday letters (Sunday first), and the days, each with its number
// (the chosen day filled, today ringed) and a dot for its entries. A tap on
// a day says `dayChosen` with its day key.
Column {
    id: root

    required property CourseTimetableController controller
    signal dayChosen(string dayKey)

    objectName: "plan-month"
    spacing: 6

    Item {
        width: parent.width
        height: 40

        MonthButton {
            objectName: "plan-previous-month"
            anchors.left: parent.left
            icon: "chevron_left_rounded"
            label: qsTr("Previous month")
            onTapped: root.controller.previousMonth()
        }
        QvText {
            objectName: "plan-month-title"
            anchors.centerIn: parent
            text: root.controller.monthTitle
            textStyle: Qv.TitleMedium
            fontWeight: Font.Bold
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MonthButton {
            objectName: "plan-next-month"
            anchors.right: parent.right
            icon: "chevron_right_rounded"
            label: qsTr("Next month")
            onTapped: root.controller.nextMonth()
        }
    }
    Row {
        // The letters head the day columns: a reader hears the days' names.
        Accessible.role: Accessible.StaticText
        Accessible.name: {
            Kit.language;
            const locale = Qt.locale(Kit.language === "hi" ? "hi_IN" : "en_US");
            const names = [];
            for (let day = 0; day < 7; ++day)
                names.push(locale.dayName(day, Locale.LongFormat));
            return names.join(", ");
        }

        Repeater {
            model: root.controller.weekdayLetters
            delegate: Text {
                required property string modelData
                width: root.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                font: Qv.font(Qv.LabelSmall)
                color: Qv.muted
            }
        }
    }
    Grid {
        objectName: "plan-days"
        columns: 7

        Repeater {
            model: root.controller.cells
            delegate: Item {
                id: cell
                required property planCellRow modelData
                readonly property bool real: modelData.day > 0

                objectName: real ? "plan-day-" + modelData.key : ""
                width: root.width / 7
                height: 46
                activeFocusOnTab: real
                Accessible.role: real ? Accessible.Button : Accessible.NoRole
                Accessible.name: real ? modelData.spoken : ""
                Accessible.onPressAction: if (real) root.dayChosen(modelData.key)
                Keys.onReturnPressed: if (real) root.dayChosen(modelData.key)
                Keys.onSpacePressed: if (real) root.dayChosen(modelData.key)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    radius: 12
                    visible: cell.real && (area.containsMouse || cell.activeFocus)
                    color: area.containsMouse ? Qv.canvas : "transparent"
                    border.width: cell.activeFocus ? 1.5 : 0
                    border.color: Qv.violet
                }
                Rectangle {
                    id: disc
                    visible: cell.real
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: 30
                    height: 30
                    radius: 15
                    color: cell.modelData.selected ? Qv.violet : cell.modelData.today ? Qv.violetSoft : "transparent"
                    border.width: cell.modelData.today && !cell.modelData.selected ? 1.5 : 0
                    border.color: Qv.violet

                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData.day
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.BodyMedium, 0,
                            cell.modelData.selected || cell.modelData.today ? Font.Bold : Font.Normal)
                        color: cell.modelData.selected ? "white" : cell.modelData.busy ? Qv.ink : Qv.muted
                    }
                }
                Rectangle {
                    visible: cell.real
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: disc.bottom
                    anchors.topMargin: 3
                    width: 6
                    height: 6
                    radius: 3
                    color: cell.real ? cell.modelData.dot : "transparent"
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: cell.real
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.dayChosen(cell.modelData.key)
                }
            }
        }
    }

    component MonthButton: Rectangle {
        id: button
        required property string icon
        required property string label
        signal tapped

        width: 40
        height: 40
        radius: 20
        color: press.containsMouse ? Qv.canvas : "transparent"
        border.width: activeFocus ? 1.5 : 0
        border.color: Qv.violet
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.tapped()
        Keys.onReturnPressed: button.tapped()
        Keys.onSpacePressed: button.tapped()

        Icon {
            anchors.centerIn: parent
            name: button.icon
            size: 24
            color: Qv.ink
        }
        MouseArea {
            id: press
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.tapped()
        }
    }
}
