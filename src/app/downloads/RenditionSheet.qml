import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The rendition sheet of a video that has no download yet: it asks the
// backend for the renditions as it opens, waits, says why the question
// failed or that the video is not ready, or offers one row per rendition
// ("720p · 48 MB"). A row closes the sheet and starts the download in that
// rendition; closing it otherwise starts nothing.
BottomSheet {
    id: root

    required property VideoDownloadController download
    property string chosen

    // Asks for the renditions at once, then opens.
    function choose() {
        root.chosen = "";
        root.download.askOptions();
        open();
    }

    objectName: "rendition-sheet"
    parent: Overlay.overlay
    onClosed: {
        if (root.chosen !== "")
            root.download.start(root.chosen);
        root.chosen = "";
    }

    contentItem: Column {
        spacing: 2

        SheetHandle {}
        Item {
            visible: root.download.optionsState === VideoDownloadController.Waiting
            width: parent.width
            // The indicator with 32 points around it.
            height: 48 + 64
            BusyIndicator {
                objectName: "loading"
                anchors.centerIn: parent
                width: 48
                height: 48
                running: parent.visible
                Material.accent: Qv.violet
                Accessible.name: qsTr("Loading")
            }
        }
        QvText {
            objectName: "download-options-error"
            visible: root.download.optionsState === VideoDownloadController.Failed
            width: parent.width
            topPadding: 8
            bottomPadding: 8
            text: Kit.errorText(root.download.optionsError, Kit.language)
            color: Qv.danger
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        QvText {
            objectName: "download-options-heading"
            visible: root.download.optionsState === VideoDownloadController.Answered
            width: parent.width
            topPadding: 4
            bottomPadding: 8
            text: root.download.options.count === 0 ? qsTr("This video is not ready to download yet.") : qsTr("Download in which quality?")
            textStyle: Qv.TitleMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: root.download.optionsState === VideoDownloadController.Answered ? root.download.options : null
            delegate: DownloadSheetRow {
                id: option
                required property string rendition
                required property string label
                objectName: "download-quality-" + option.rendition
                iconName: "high_quality"
                text: option.label
                onClicked: {
                    root.chosen = option.rendition;
                    root.close();
                }
            }
        }
    }
}
