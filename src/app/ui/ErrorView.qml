import QtQuick
import Quorvel

// A caught failure, centred: "No connection" with its explanation when the
// backend could not be reached, otherwise the failure's own text; "Try again"
// (which says `retry`) when `retryable`, never for an ended sign-in. Offline,
// and with a `router` to go through, a link opens the downloads. A screen
// reader meets "No connection" as the heading and its explanation as an
// alert; any other failure's text is the alert.
Item {
    id: root

    // An errorInfo (Kit.failure(...) or a query adapter's error).
    property var error
    property bool retryable: false
    // The app's router; without one there is no downloads link.
    property Router router
    signal retry

    readonly property bool offline: !!error && error.offline
    readonly property bool canRetry: retryable && !(!!error && error.sessionEnded)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width > 0 ? root.width : implicitWidth, 560)

        EmptyState {
            objectName: "errorState"
            width: parent.width
            compact: true
            art: root.offline ? "offline" : "empty"
            title: root.offline ? qsTr("No connection") : (root.error ? Kit.errorText(root.error, Kit.language) : "")
            body: root.offline ? Kit.errorText(root.error, Kit.language) : ""
            actionLabel: root.canRetry ? qsTr("Try again") : ""
            titleRole: root.offline ? Accessible.Heading : Accessible.AlertMessage
            bodyRole: Accessible.AlertMessage
            onActionTriggered: root.retry()
        }
        QvButton {
            objectName: "open-downloads"
            visible: root.offline && root.router !== null
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "text"
            iconName: "download_for_offline"
            text: qsTr("Open downloads")
            onClicked: root.router.push("/downloads")
        }
    }
}
