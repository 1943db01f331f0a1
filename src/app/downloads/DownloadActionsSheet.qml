import QtQuick
import QtQuick.Controls
import Quorvel

// The actions of one download, as its status allows: watch offline, pause,
// resume or try again, and delete (after a confirmation in the danger
// style). A row closes the sheet, then acts; the sheet goes with the page
// that holds it, so nothing acts once that page is gone.
BottomSheet {
    id: root

    // Opens the sheet for the download of `materialId`.
    function openFor(materialId) {
        download.materialId = materialId;
        open();
    }

    function act(action) {
        close();
        if (action === "watch")
            download.watch();
        else if (action === "pause")
            download.pause();
        else if (action === "resume" || action === "retry")
            download.resume();
        else if (action === "delete")
            Dialogs.confirm(root.host, qsTr("Delete \"%1\" from this device?").arg(download.title), qsTr("Delete download"), {
                    "danger": true
                }).then(yes => {
                    if (yes)
                        download.remove();
                });
    }

    objectName: "download-actions-sheet"
    parent: Overlay.overlay

    VideoDownloadController {
        id: download
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    contentItem: Column {
        spacing: 2

        SheetHandle {}
        Repeater {
            model: download.actions
            delegate: DownloadSheetRow {
                id: row
                required property string modelData
                // "Try again" answers as "Resume" does.
                objectName: "download-" + (row.modelData === "retry" ? "resume" : row.modelData)
                iconName: row.modelData === "watch" ? "play_arrow" : row.modelData === "pause" ? "pause" : row.modelData === "delete" ? "delete_outline" : "download"
                text: row.modelData === "watch" ? qsTr("Watch offline") : row.modelData === "pause" ? qsTr("Pause") : row.modelData === "resume" ? qsTr("Resume") : row.modelData === "retry" ? qsTr("Try again") : qsTr("Delete download")
                onClicked: root.act(row.modelData)
            }
        }
    }
}
