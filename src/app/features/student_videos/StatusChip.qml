import QtQuick
import Quorvel

// A state as a small pill: `look`'s word in its tone, or `text` and `tone`
// given by hand.
Pill {
    id: root

    property statusLook look
    property string text: look.text
    property color tone: look.tone

    label: root.text
    textColor: root.tone
    small: true
}
