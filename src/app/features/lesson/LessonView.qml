import QtQuick
import QtQuick.Controls
import Quorvel

// The page of one video lesson, shown by the material screen for a material
// with an HLS address or a video-service id: the video, the title and place,
// reactions, notes, the rating card, the comments and the topic's
// sub-topics, in a narrow, a wide or the desktop layout. It sends the watch
// progress itself and tells the host the watched share (`progressed`) and
// when the player needs a fresh address (`renewRequested`: the host opens
// the material again and sets a new `videoUrl`).
Rectangle {
    id: root

    property string materialId
    property string title
    property string watermark
    property string posterUrl
    // "" when none.
    property string videoUrl
    property string youtubeId
    property string courseId
    // -1 when none.
    property int startAt: -1
    property bool autoplay: false
    property Router router: StudentApp.router

    // The watched share, 0..1, on every progress report.
    signal progressed(real fraction)
    signal renewRequested

    readonly property alias lesson: ctl
    readonly property alias notes: notesCtl
    readonly property bool wide: Adaptive.isWide
    readonly property bool desk: Adaptive.desktopLayout && wide
    readonly property var tone: SubjectTone.of(courseId !== "" ? courseId : materialId)
    // The rating card of the layout shown (the "More" menu opens its form).
    property var ratingCard: null

    function addNote() {
        const at = ctl.noteAt();
        noteSheet.show("", at, "", "");
    }
    function editNote(noteId, at, title, body) {
        ctl.noteAt();
        noteSheet.show(noteId, at, title, body);
    }
    function rate() {
        if (root.ratingCard)
            root.ratingCard.openEditor();
    }

    objectName: "lessonView"
    color: Qv.canvas

    LessonViewController {
        id: ctl
        materialId: root.materialId
        materialTitle: root.title
        videoUrl: root.videoUrl
        youtubeId: root.youtubeId
        courseId: root.courseId
        startAt: root.startAt
        autoplay: root.autoplay
    }
    Connections {
        target: ctl.progress
        function onProgressed(fraction) {
            root.progressed(fraction);
        }
    }
    LessonNotesController {
        id: notesCtl
        materialId: root.materialId
        courseId: root.courseId
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
        onNoteFailed: (error, noteId, at, title, body) => {
            Kit.showMessage(Kit.errorText(error, Kit.language));
            noteSheet.show(noteId, at, title, body);
        }
    }
    NoteSheet {
        id: noteSheet
        onSaved: (noteId, at, title, body) => notesCtl.saveNote(noteId, at, title, body)
    }
    Loader {
        id: layout
        anchors.fill: parent
        sourceComponent: root.desk ? deskLayout : root.wide ? wideLayout : narrowLayout
    }

    Component {
        id: deskLayout
        LessonDesk {
            id: desk
            view: ctl
            notes: notesCtl
            Component.onCompleted: root.ratingCard = desk.ratingCard
            sheetHost: root
            posterUrl: root.posterUrl
            watermark: root.watermark
            onNoteRequested: root.addNote()
            onEditNoteRequested: (noteId, at, title, body) => root.editNote(noteId, at, title, body)
            onRenewRequested: root.renewRequested()
            onRateChosen: root.rate()
        }
    }

    // The header on the dark colour: Back, the "More" menu and the video.
    Component {
        id: header
        Rectangle {
            color: Qv.navy
            implicitHeight: headerColumn.implicitHeight
            Column {
                id: headerColumn
                width: parent.width
                Item {
                    width: parent.width
                    height: 60
                    GlassButton {
                        objectName: "lesson-back"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "arrow_back"
                        tooltip: qsTr("Back")
                        onTapped: root.router.back("/")
                    }
                    LessonMenu {
                        visible: ctl.ratingEnabled
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        rated: ctl.rated
                        onRateChosen: root.rate()
                    }
                }
                LessonVideoArea {
                    width: parent.width
                    height: width * 9 / 16
                    view: ctl
                    notes: notesCtl
                    posterUrl: root.posterUrl
                    watermark: root.watermark
                    onRenewRequested: root.renewRequested()
                }
                NoteTimeline {
                    visible: ctl.isYoutube && notesCtl.marks.length > 0
                    width: parent.width
                    notes: notesCtl
                    position: ctl.progress.position
                    duration: ctl.progress.duration
                    marks: notesCtl.marks
                    onSeekRequested: second => ctl.seek(second)
                }
            }
        }
    }

    Component {
        id: narrowLayout
        Flickable {
            objectName: "lesson-scroll"
            Component.onCompleted: root.ratingCard = body.ratingCard
            contentHeight: narrowColumn.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: narrowColumn
                width: parent.width
                spacing: 20
                Loader {
                    width: parent.width
                    sourceComponent: header
                }
                LessonBody {
                    id: body
                    x: 20
                    width: parent.width - 40
                    view: ctl
                    onNoteRequested: root.addNote()
                }
                LessonNotes {
                    x: 20
                    width: parent.width - 40
                    view: ctl
                    notes: notesCtl
                    onEditRequested: (noteId, at, title, body) => root.editNote(noteId, at, title, body)
                }
                LessonComments {
                    width: parent.width
                    materialId: root.materialId
                    isYoutube: ctl.isYoutube
                    view: ctl
                    sheetHost: root
                }
                LessonSubTopics {
                    x: 20
                    width: parent.width - 40
                    view: ctl
                    tone: root.tone
                }
            }
        }
    }

    Component {
        id: wideLayout
        Item {
            Component.onCompleted: root.ratingCard = body.ratingCard
            Flickable {
                id: left
                objectName: "lesson-scroll"
                width: parent.width - side.width
                height: parent.height
                contentHeight: leftColumn.implicitHeight + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: leftColumn
                    width: parent.width
                    spacing: 20
                    Loader {
                        width: parent.width
                        sourceComponent: header
                    }
                    LessonBody {
                        id: body
                        x: 20
                        width: parent.width - 40
                        view: ctl
                        onNoteRequested: root.addNote()
                    }
                    LessonComments {
                        width: parent.width
                        materialId: root.materialId
                        isYoutube: ctl.isYoutube
                        view: ctl
                        sheetHost: root
                    }
                }
            }
            Rectangle {
                id: side
                objectName: "lesson-side"
                anchors.right: parent.right
                width: 400
                height: parent.height
                color: "white"
                Rectangle {
                    width: 1
                    height: parent.height
                    color: Qv.line
                }
                Flickable {
                    anchors.fill: parent
                    anchors.leftMargin: 1
                    contentHeight: sideColumn.implicitHeight + 40
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    Column {
                        id: sideColumn
                        x: 20
                        y: 16
                        width: parent.width - 40
                        spacing: 24
                        LessonSubTopics {
                            width: parent.width
                            view: ctl
                            tone: root.tone
                        }
                        LessonNotes {
                            width: parent.width
                            view: ctl
                            notes: notesCtl
                            onEditRequested: (noteId, at, title, body) => root.editNote(noteId, at, title, body)
                        }
                    }
                }
            }
        }
    }
}
