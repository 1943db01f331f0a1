import QtQuick
import Quorvel

// The area that takes the composer's place: full width on light grey under a
// thin line, its content inset 20 at the sides and 14 above and below.
Rectangle {
    id: root

    default property alias content: holder.data

    implicitHeight: holder.implicitHeight + 2 * 14
    color: Qv.canvas

    Rectangle {
        width: parent.width
        height: 1
        color: Qv.line
    }
    Column {
        id: holder

        x: 20
        y: 14
        width: root.width - 2 * 20
        spacing: 10
    }
}
