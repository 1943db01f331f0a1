import QtQuick
import QtQuick.Controls
import Quorvel

// One tick box with its label and, when given, a warning note beneath. It
// shows `value`, which its owner keeps: a tick tells the owner the new state
// (`changedTo`) and the box goes on showing `value`. Without `changeable`
// the box shows its state and cannot be changed.
CheckBox {
    id: root

    property bool value
    required property string label
    property string note
    property bool changeable: true

    signal changedTo(bool value)

    // The kit style places the box before a text only when there is one;
    // the label itself is drawn by the content below.
    text: label
    enabled: changeable
    padding: 0
    topPadding: 4
    bottomPadding: 4
    checked: value
    onToggled: {
        const ticked = root.checked;
        root.checked = Qt.binding(() => root.value);
        root.changedTo(ticked);
    }
    Accessible.name: label
    Accessible.description: note

    contentItem: Column {
        leftPadding: root.indicator.width + 8
        spacing: 2

        QvText {
            width: root.availableWidth - parent.leftPadding
            text: root.label
            textStyle: Qv.BodyMedium
            Accessible.ignored: true
        }
        QvText {
            width: root.availableWidth - parent.leftPadding
            visible: root.note.length > 0
            text: root.note
            textStyle: Qv.BodySmall
            color: Qv.amber
            Accessible.ignored: true
        }
    }
}
