import QtQuick
import QtQuick.Controls
import Quorvel

// "LIVE" in a red box, or (`goLive`) "GO LIVE" outlined, which takes the
// viewer back to the live edge when clicked.
AbstractButton {
    id: root

    property bool goLive: false

    objectName: goLive ? "video-go-live" : "video-live"
    text: goLive ? qsTr("GO LIVE") : qsTr("LIVE")
    enabled: goLive
    padding: 0
    leftPadding: 8
    rightPadding: 8
    topPadding: 3
    bottomPadding: 3
    background: Rectangle {
        radius: 6
        color: root.goLive ? (root.pressed ? Qt.rgba(1, 1, 1, 0.12) : "transparent") : Qv.live
        border.width: root.goLive ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.7)
    }
    contentItem: Row {
        spacing: 5

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: root.goLive ? Qt.rgba(1, 1, 1, 0.54) : "white"
        }
        Text {
            text: root.text
            color: "white"
            font.family: Qv.fontFamily
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            textFormat: Text.PlainText
        }
    }
    Accessible.role: goLive ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
}
