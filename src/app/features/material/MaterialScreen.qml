import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// Opens one study material ("/material/:materialId", and the news, own-video
// and gallery routes with their own opener) and shows the view its record
// calls for: the page reader, a plain video, the lesson view, a note, a link
// or an empty page.
Rectangle {
    id: root

    required property string materialId
    property string course
    // -1 when the route gave no start second.
    property int at: -1
    property bool autoplay: false
    property var opener
    readonly property alias controller: material

    objectName: "materialScreen"
    color: material.phase === MaterialScreenController.Loading ? Qv.navy : Qv.canvas

    MaterialScreenController {
        id: material
        materialId: root.materialId
        course: root.course
        at: root.at
        autoplay: root.autoplay
        opener: root.opener ? root.opener : ({})
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: material.phase === MaterialScreenController.Loading
        running: visible
        Material.accent: "white"
        Accessible.name: qsTr("Loading")
    }

    Loader {
        anchors.fill: parent
        active: material.phase !== MaterialScreenController.Loading
        sourceComponent: material.phase === MaterialScreenController.Failed ? failedView
            : material.view === MaterialScreenController.Reader ? readerView
            : material.view === MaterialScreenController.PlainVideo ? plainVideoView
            : material.view === MaterialScreenController.Lesson || material.view === MaterialScreenController.YoutubeLesson ? lessonView
            : material.view === MaterialScreenController.Note ? noteView
            : material.view === MaterialScreenController.Link ? linkView : emptyView
    }

    Component {
        id: failedView
        PageScaffold {
            title: ""
            ErrorView {
                objectName: "material-error"
                anchors.fill: parent
                error: material.error
                retryable: true
                router: StudentApp.router
                onRetry: material.retry()
            }
        }
    }
    Component {
        id: emptyView
        PageScaffold {
            objectName: "material-empty"
            title: material.title
        }
    }
    Component {
        id: readerView
        MaterialReader {
            screen: material
        }
    }
    Component {
        id: plainVideoView
        PlainVideoView {
            screen: material
        }
    }
    Component {
        id: lessonView
        LessonView {
            materialId: material.materialId
            title: material.title
            watermark: material.watermark
            posterUrl: material.posterUrl
            // A YouTube lesson gets its id and no address.
            videoUrl: material.view === MaterialScreenController.Lesson ? material.videoUrl : ""
            youtubeId: material.view === MaterialScreenController.YoutubeLesson ? material.youtubeId : ""
            courseId: material.course
            startAt: material.at
            autoplay: material.autoplay
            onProgressed: fraction => material.reportProgress(fraction)
            onRenewRequested: material.retry()
        }
    }
    Component {
        id: noteView
        NoteView {
            screen: material
        }
    }
    Component {
        id: linkView
        LinkView {
            screen: material
        }
    }
}
