import QtQuick
import QtQuick.Controls
import Quorvel

// The page behind both record routes. Videos are recorded with the phone's
// camera, so on the desktop the page only says so; "Back", the close button,
// Esc and the Back keys all leave it at once. With nothing recorded there is
// no wake hold to release and no orientation to restore.
Rectangle {
    id: root

    // "request" or "lecture": where Back leads when nothing is underneath.
    property string kind: "request"
    // The request's or the lecture's id, which changes nothing here.
    property string requestId
    property Router router: StudentApp.router

    function close() {
        root.router.back(root.kind === "lecture" ? "/lectures" : "/video-requests");
    }

    objectName: "recorderScreen"
    color: Qv.canvas

    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: root.visible
        onActivated: root.close()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.close()
    }

    QvButton {
        objectName: "record-close"
        x: 8
        y: 12
        kind: "text"
        iconName: "close"
        leftPadding: 10
        rightPadding: 10
        Accessible.name: qsTr("Close")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Close")
        ToolTip.delay: 500
        onClicked: root.close()
    }

    EmptyState {
        objectName: "record-on-phone"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        compact: true
        art: "empty"
        title: qsTr("Videos are recorded in the phone app.")
        titleRole: Accessible.Heading
        actionLabel: qsTr("Back")
        onActionTriggered: root.close()
    }
}
