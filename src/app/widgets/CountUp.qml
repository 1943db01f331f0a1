import QtQuick
import Quorvel

// A number that counts up from 0 to `value` over 1100 ms (later changes
// move on from the number shown), shown whole and followed by `suffix`.
QvText {
    id: root

    required property real value
    property string suffix
    property real shown: 0

    text: Math.round(shown) + suffix
    wrapMode: Text.NoWrap

    Behavior on shown {
        NumberAnimation {
            duration: 1100
            easing.type: Easing.OutQuart
        }
    }
    Component.onCompleted: shown = Qt.binding(() => root.value)
}
