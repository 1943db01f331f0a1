import QtQuick
import QtQuick.Controls
import Quorvel

// A finished download played from the app's loopback server, on a dark
// page; a download without its key says to download it again.
PageScaffold {
    id: root

    required property string materialId
    readonly property alias offline: player

    objectName: "offlinePlayerScreen"
    title: player.title !== "" ? player.title : qsTr("Downloads")
    backTo: "/downloads"

    OfflinePlayer {
        id: player
        materialId: root.materialId
    }

    Rectangle {
        anchors.fill: parent
        color: Qv.navy
    }
    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        visible: player.outcome === OfflinePlayer.Opening
        running: visible
        Accessible.name: qsTr("Loading")
    }
    Item {
        id: stage
        anchors.fill: parent
        anchors.margins: 16
        visible: player.outcome === OfflinePlayer.Playing
        Loader {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * 16 / 9)
            height: width * 9 / 16
            active: player.outcome === OfflinePlayer.Playing
            sourceComponent: HlsPlayer {
                objectName: "offline-player"
                url: player.url
                poster: player.poster
                watermark: player.watermark
                title: player.title
                autoplay: true
            }
        }
    }
    QvText {
        objectName: "offline-notice"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: player.outcome === OfflinePlayer.KeyLost || player.outcome === OfflinePlayer.Unavailable
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: Qv.BodyLarge
        color: Qt.rgba(1, 1, 1, 0.7)
        text: player.outcome === OfflinePlayer.KeyLost ? qsTr("Download it again to watch it.") : qsTr("This download cannot be played here.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
