import QtQuick
import Quorvel

// The centred pill of the message list: a day, a system line, "Load earlier
// messages" or a note on an empty list.
Item {
    id: root

    required property string text
    // Shows a small spinner instead of reacting (an older page loads).
    property bool loading: false
    // Reacts to a click (the "Load earlier messages" pill).
    property bool clickable: false
    signal clicked

    implicitWidth: 120
    implicitHeight: 28
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
