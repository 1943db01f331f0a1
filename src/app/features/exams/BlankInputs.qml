import QtQuick
import Quorvel

// One field per blank of a fill-in question, filled with the stored texts
// when the page moves to the question.
Column {
    id: root

    required property string questionId
    required property int count
    required property var texts
    signal edited(int blankIndex, string text)

    spacing: 12

    Repeater {
        id: fields
        model: root.count
        delegate: QvTextField {
            required property int index
            objectName: "blank-" + index
            width: root.width
            label: qsTr("Blank %1").arg(index + 1)
            Component.onCompleted: text = root.texts[index] ?? ""
            onTextEdited: root.edited(index, text)
            Connections {
                target: root
                function onQuestionIdChanged() {
                    text = root.texts[index] ?? "";
                }
            }
        }
    }
}
