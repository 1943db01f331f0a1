import QtQuick
import Quorvel

// Stands in for a short's own page until that page is built.
Item {
    id: root

    // The feed's ShortFeedLink.
    required property var feed
    required property string shortId
    required property bool active

    objectName: "short-" + shortId

    QvText {
        anchors.centerIn: parent
        text: root.shortId
        color: "white"
    }
}
