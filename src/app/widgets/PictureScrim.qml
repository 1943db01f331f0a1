import QtQuick

// The dark gradient laid over a picture to keep text on it readable: black
// at opacity `top` at the top to black at opacity `bottom` at the bottom.
Rectangle {
    id: root

    property real top
    property real bottom

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, root.top) }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.bottom) }
    }
}
