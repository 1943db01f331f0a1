import QtQuick

// A white card of chat info: its rows one below the other, each row after
// the first drawing a thin divider above itself (`divided`).
Rectangle {
    id: root

    default property alias content: column.data

    x: 16
    width: parent ? parent.width - 32 : 0
    implicitHeight: column.implicitHeight
    height: implicitHeight
    radius: 18
    color: "white"
    clip: true

    Column {
        id: column
        width: parent.width
    }
}
