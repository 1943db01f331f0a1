pragma Singleton
import QtQuick

// `Dialogs.confirm(item, title, yes, {body, danger, no})` opens the
// confirmation dialog over `item`'s window and resolves to true when the
// student pressed the yes button, false otherwise.
//
// The dialog is loaded by its address rather than named as a type: every file
// that imports this module loads the module's singletons first, so naming a
// kit component here would make each of them depend on itself.
QtObject {
    readonly property Component dialog: Qt.createComponent(Qt.resolvedUrl("ConfirmDialog.qml"))

    function confirm(item, title, yes, options) {
        const opts = options || {};
        const host = (item && item.Window && item.Window.contentItem) ? item.Window.contentItem : item;
        return new Promise(resolve => {
            const shown = dialog.createObject(host, {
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
}
