import QtQuick

// The dark gradient laid over a picture to keep text on it readable: black
// at opacity `topOpacity` at the top to black at opacity `bottomOpacity` at
// the bottom. (Items keep `top` and `bottom` for their anchor lines.)
Rectangle {
    id: root

    property real topOpacity
    property real bottomOpacity

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, root.topOpacity) }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.bottomOpacity) }
    }
}
