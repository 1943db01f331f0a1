import QtQuick
import QtQuick.Controls
import Quorvel

// The choice between WhatsApp and another app for passing a text on. Each
// entry closes the sheet and hands the text over; closing it without a
// choice does nothing. `failed` tells a hand-off that failed, `finished`
// that the sheet is done (chosen or not).
BottomSheet {
    id: root

    property string message
    property string subject
    property bool chosen: false

    signal failed(var error)
    signal finished()

    // Opens the choice for `message` with `subject`.
    function offer(message, subject) {
        root.message = message;
        root.subject = subject;
        root.chosen = false;
        open();
    }

    function choose(whatsApp) {
        root.chosen = true;
        close();
        handOff.share(whatsApp, root.message, root.subject);
    }

    objectName: "share-to-apps-sheet"
    parent: Overlay.overlay
    onClosed: {
        if (!root.chosen)
            root.finished();
    }

    ShareToApps {
        id: handOff
        onFailed: error => root.failed(error)
        onFinished: root.finished()
    }

    contentItem: Column {
        spacing: 2

        SheetHandle {}
        ShareToAppsRow {
            objectName: "news-share-whatsapp"
            iconName: "chat"
            tone: "#1DAA61"
            text: qsTr("Share on WhatsApp")
            onClicked: root.choose(true)
        }
        ShareToAppsRow {
            objectName: "news-share-other"
            iconName: "share"
            tone: Qv.violet
            text: qsTr("More apps")
            onClicked: root.choose(false)
        }
    }
}
