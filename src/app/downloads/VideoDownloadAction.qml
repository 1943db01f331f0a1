import QtQuick
import Quorvel

// The download button of a lesson video, drawn by the host's `delegate`
// (the lesson's action pill) from `iconName`, `label` and `active`, calling
// `tap()`: without a download it asks for the renditions and starts one in
// the rendition chosen; with one it offers that download's actions. It
// follows its own material's download only, so the label counts up as the
// segments arrive.
Item {
    id: root

    property string materialId
    property Component delegate
    readonly property string iconName: video.iconName
    readonly property string label: video.label
    readonly property bool active: video.active
    readonly property alias controller: video

    function tap() {
        if (video.hasRecord)
            actions.openFor(video.materialId);
        else
            renditions.choose();
    }

    implicitWidth: drawn.implicitWidth
    implicitHeight: drawn.implicitHeight

    VideoDownloadController {
        id: video
        materialId: root.materialId
        onStarted: Kit.showMessage(qsTr("Downloading. Watch it offline from Profile › Downloads."))
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }
    Loader {
        id: drawn
        sourceComponent: root.delegate
    }
    RenditionSheet {
        id: renditions
        download: video
    }
    DownloadActionsSheet {
        id: actions
    }
}
