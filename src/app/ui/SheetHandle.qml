import QtQuick
import Quorvel

// The drag handle at the top of a bottom sheet.
Item {
    width: parent ? parent.width : 0
    height: 14

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 4
        radius: 2
        color: Qv.sheetHandle
    }
}
