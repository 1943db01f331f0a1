import QtQuick
import Quorvel

// A calendar tile: the month's English abbreviation over the day of the
// month, in any interface language.
Rectangle {
    id: root

    required property date date
    required property color tone

    readonly property var months: ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]

    implicitWidth: 56
    implicitHeight: 62
    radius: 16
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.date.getDate() + " " + root.months[root.date.getMonth()]

    Column {
        anchors.centerIn: parent
        Text {
            objectName: "dateTileMonth"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.months[root.date.getMonth()]
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.LabelSmall, 10)
            color: root.tone
        }
        Text {
            objectName: "dateTileDay"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.date.getDate()
            textFormat: Text.PlainText
            font: Qv.font(Qv.HeadlineSmall)
            lineHeight: 1.1
            color: root.tone
        }
    }
}
