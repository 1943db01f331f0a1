import QtQuick
import Quorvel

// A link material: its title and address, opened outside the app.
PageScaffold {
    id: root

    required property MaterialScreenController screen

    objectName: "link-view"
    title: screen.title

    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 520)
        art: "books"
        title: root.screen.title
        body: root.screen.url
        actionLabel: qsTr("Open link")
        onActionTriggered: root.screen.openUrl()
    }
}
