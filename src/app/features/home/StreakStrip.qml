import QtQuick
import Quorvel

// The streak's day row: one equal column per day (the newest seven), its dot
// over the day's narrow weekday name. A reader hears it whole, as `spoken`
// says it (StreakTexts.stripLine), not letter by letter.
Row {
    id: root

    required property list<streakDayRow> days
    required property string spoken
    property bool light: false
    readonly property real dot: light ? 24 : 20
    // The narrow weekday names, Sunday first.
    readonly property var englishDays: ["S", "M", "T", "W", "T", "F", "S"]
    readonly property var hindiDays: ["र", "सो", "मं", "बु", "गु", "शु", "श"]

    objectName: "streak-strip"
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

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
                        return root.light ? Qv.violet : Qv.mint;
                    case "frozen":
                        return root.light ? Qv.frozenSoft : Qv.frozen;
                    case "missed":
                        return root.light ? Qv.violetSoft : Qt.rgba(1, 1, 1, 0.14);
                    case "today":
                        return "transparent";
                    default:
                        return root.light ? Qv.streakIdle : Qt.rgba(1, 1, 1, 0.06);
                    }
                }
                border.width: column.isToday && (!root.light || column.state_ !== "done") ? 1.6 : 0
                border.color: root.light ? Qv.violet : column.state_ === "done" ? "white" : Qv.mint

                Icon {
                    anchors.centerIn: parent
                    visible: column.state_ === "done" || column.state_ === "frozen"
                    name: column.state_ === "done" ? "check" : "ac_unit"
                    size: root.light ? 14 : 13
                    color: column.state_ === "done" ? (root.light ? "white" : Qv.navy)
                                                     : (root.light ? Qv.teal : Qv.navy)
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: (Kit.language === "hi" ? root.hindiDays : root.englishDays)[column.modelData.date.getDay()]
                textFormat: Text.PlainText
                font.family: Qv.fontFamily
                font.pixelSize: root.light ? 10 : 9
                color: column.isToday ? (root.light ? Qv.ink : "white")
                                      : (root.light ? Qv.muted : Qt.rgba(1, 1, 1, 0.54))
            }
        }
    }
}
