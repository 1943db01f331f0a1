import QtQuick
import Quorvel

// The shield and "Protected · your name is on every page", on dark pages.
Row {
    spacing: 8

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "shield"
        size: 16
        color: Qt.rgba(1, 1, 1, 0.8)
    }
    QvText {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Protected · your name is on every page")
        color: Qt.rgba(1, 1, 1, 0.8)
        textStyle: Qv.LabelMedium
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
