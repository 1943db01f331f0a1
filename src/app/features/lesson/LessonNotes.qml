import QtQuick
import Quorvel

// "My notes": the lesson's notes as tiles (a timed one seeks when tapped),
// or "No notes yet"; nothing until the lesson is loaded.
Column {
    id: root

    required property LessonNotesController notes
    // The lesson view: a timed note seeks its video.
    required property LessonViewController view
    property bool heading: true

    signal editRequested(string noteId, int at, string title, string body)

    visible: notes.loaded
    spacing: 10

    SectionHeader {
        visible: root.heading
        width: parent.width
        title: qsTr("My notes")
    }
    QvText {
        objectName: "notes-empty"
        visible: root.notes.notes.count === 0
        width: parent.width
        text: qsTr("No notes yet")
        color: Qv.muted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Repeater {
        model: root.notes.notes
        delegate: NoteTile {
            required property var model
            width: root.width
            noteId: model.id
            onSeekRequested: second => root.view.seek(second)
            onEditRequested: root.editRequested(noteId, atSeconds, title, body)
            onDeleteRequested: root.notes.deleteNote(noteId)
        }
    }
}
