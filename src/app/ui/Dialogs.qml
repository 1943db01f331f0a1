pragma Singleton
import QtQuick

// `Dialogs.confirm(item, title, yes, {body, danger, no})` opens the
// confirmation dialog over `item`'s window and resolves to true when the
// student pressed the yes button, false otherwise.
//
// `Dialogs.openPhotoViewer(item, photos, initialIndex)` opens the photo
// viewer over `item`'s window for `photos` (maps of `caption` and `url`) and
// resolves when it has closed. `Dialogs.openChatPhotos(item, imageUrl,
// imageUrls, startIndex)` does the same for chat photos (`ChatPhotoScreen`).
//
// The dialog is loaded by its address rather than named as a type: every file
// that imports this module loads the module's singletons first, so naming a
// kit component here would make each of them depend on itself.
QtObject {
    readonly property Component dialog: Qt.createComponent(Qt.resolvedUrl("ConfirmDialog.qml"))
    readonly property Component photoViewer: Qt.createComponent(Qt.resolvedUrl("../widgets/PhotoViewerScreen.qml"))
    readonly property Component chatPhotos: Qt.createComponent(Qt.resolvedUrl("../widgets/ChatPhotoScreen.qml"))

    function hostOf(item) {
        return (item && item.Window && item.Window.contentItem) ? item.Window.contentItem : item;
    }

    function confirm(item, title, yes, options) {
        const opts = options || {};
        return new Promise(resolve => {
            const shown = dialog.createObject(hostOf(item), {
                title: title,
                yes: yes,
                body: opts.body || "",
                no: opts.no || "",
                danger: !!opts.danger
            });
            if (!shown) {
                console.warn("The confirmation dialog could not be made:", dialog.errorString());
                resolve(false);
                return;
            }
            shown.decided.connect(confirmed => {
                resolve(confirmed);
                shown.destroy();
            });
            shown.open();
        });
    }

    function openPhotoViewer(item, photos, initialIndex) {
        return new Promise(resolve => {
            const shown = photoViewer.createObject(hostOf(item), {
                photos: photos || [],
                initialIndex: initialIndex || 0
            });
            if (!shown) {
                console.warn("The photo viewer could not be made:", photoViewer.errorString());
                resolve();
                return;
            }
            shown.done.connect(() => {
                resolve();
                shown.destroy();
            });
            shown.open();
        });
    }

    function openChatPhotos(item, imageUrl, imageUrls, startIndex) {
        return new Promise(resolve => {
            const shown = chatPhotos.createObject(hostOf(item), {
                imageUrl: imageUrl || "",
                imageUrls: imageUrls || [],
                startIndex: startIndex || 0
            });
            if (!shown) {
                console.warn("The chat photos could not be shown:", chatPhotos.errorString());
                resolve();
                return;
            }
            shown.done.connect(() => {
                resolve();
                shown.destroy();
            });
            shown.open();
        });
    }
}
