import QtQuick
import QtQuick.Controls
import Quorvel

// The actions of one download, as its status allows: watch, pause, resume or
// try again, and delete (after a confirmation in the danger style).
Item {
    id: root

    required property DownloadsView view
    required property Router router
    property string materialId
    property string downloadTitle
    property var offered: []

    function openFor(id, name, anchorItem) {
        root.materialId = id;
        root.downloadTitle = name;
        root.offered = root.view.actions(id);
        menu.popup(anchorItem, anchorItem.width - menu.width - 12, anchorItem.height / 2);
    }

    function act(action) {
        const id = root.materialId;
        if (action === "watch")
            root.router.push(DownloadsView.playerPath(id));
        else if (action === "pause")
            root.view.pause(id);
        else if (action === "resume" || action === "retry")
            root.view.resume(id);
        else if (action === "delete")
            Dialogs.confirm(root, qsTr("Delete \"%1\" from this device?").arg(root.downloadTitle), qsTr("Delete download"), {
                    "danger": true
                }).then(yes => {
                    if (yes)
                        root.view.remove(id);
                });
    }

    Menu {
        id: menu
        objectName: "download-menu"

        Repeater {
            model: root.offered
            delegate: MenuItem {
                required property string modelData
                objectName: "download-" + modelData
                text: modelData === "watch" ? qsTr("Watch offline") : modelData === "pause" ? qsTr("Pause") : modelData === "resume" ? qsTr("Resume") : modelData === "retry" ? qsTr("Try again") : qsTr("Delete download")
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                onTriggered: root.act(modelData)
            }
        }
    }
}
