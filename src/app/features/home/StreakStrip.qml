import QtQuick
import Quorvel

// The streak's day row: one equal column per day (the newest seven), its dot
// over the day's narrow weekday name.
Row {
    id: root

    required property list<streakDayRow> days
    property bool light: false
    readonly property real dot: light ? 24 : 20
    // The narrow weekday names, Sunday first.
    readonly property var englishDays: ["S", "M", "T", "W", "T", "F", "S"]
    readonly property var hindiDays: ["र", "सो", "मं", "बु", "गु", "शु", "श"]

    objectName: "streak-strip"

    Repeater {
        model: root.days

        Column {
            id: column
            required property streakDayRow modelData
            readonly property string state_: modelData.state
            readonly property bool isToday: modelData.isToday

            width: root.width / Math.max(1, root.days.length)
            spacing: root.light ? 5 : 3

            Rectangle {
                objectName: "streak-day-" + column.modelData.day + "-" + column.state_
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.dot
                height: root.dot
                radius: width / 2
                color: {
                    switch (column.state_) {
                    case "done":
                        return root.light ? "#6A5ACD" : "#80EDE8";
                    case "frozen":
                        return root.light ? "#CFF3F1" : "#B9E6FF";
                    case "missed":
                        return root.light ? "#EFEDFB" : Qt.rgba(1, 1, 1, 0.14);
                    case "today":
                        return "transparent";
                    default:
                        return root.light ? "#F4F3F8" : Qt.rgba(1, 1, 1, 0.06);
                    }
                }
                border.width: column.isToday && (!root.light || column.state_ !== "done") ? 1.6 : 0
                border.color: root.light ? "#6A5ACD" : column.state_ === "done" ? "white" : "#80EDE8"
                Accessible.role: Accessible.Graphic
                Accessible.name: Kit.formatDate(column.modelData.date, Kit.language)

                Icon {
                    anchors.centerIn: parent
                    visible: column.state_ === "done" || column.state_ === "frozen"
                    name: column.state_ === "done" ? "check" : "ac_unit"
                    size: root.light ? 14 : 13
                    color: column.state_ === "done" ? (root.light ? "white" : "#0D0D54")
                                                     : (root.light ? "#1B9BC0" : "#0D0D54")
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: (Kit.language === "hi" ? root.hindiDays : root.englishDays)[column.modelData.date.getDay()]
                textFormat: Text.PlainText
                font.family: Qv.fontFamily
                font.pixelSize: root.light ? 10 : 9
                color: column.isToday ? (root.light ? "#26233F" : "white")
                                      : (root.light ? "#6D6A7B" : Qt.rgba(1, 1, 1, 0.54))
            }
        }
    }
}
