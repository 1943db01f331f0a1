import QtQuick
import QtQuick.Controls
import Quorvel

// A live class: joins it, waits for it to start, plays it live with the
// class's watermark, says when it plays on another device ("Watch here"),
// and shows its details with the "Audio only" switch.
PageScaffold {
    id: root

    required property string materialId
    readonly property alias live: live
    readonly property bool wide: width >= 900

    objectName: "liveScreen"
    title: live.title !== "" ? live.title : qsTr("Live class")
    backTo: "/"

    LiveScreenController {
        id: live
        materialId: root.materialId
    }

    AsyncView {
        anchors.fill: parent
        hasValue: live.phase === LiveScreenController.Joined
        error: live.phase === LiveScreenController.Failed ? live.error : null
        retryable: true
        errorName: "live-error"
        router: root.router
        onRetry: live.rejoin()
        loadingView: Component {
            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    running: true
                    Accessible.name: qsTr("Loading")
                }
            }
        }
        delegate: Component {
            Item {
                Item {
                    id: content
                    anchors.fill: parent
                    anchors.margins: 16

                    Rectangle {
                        id: stage
                        width: root.wide ? parent.width - details.width - 16 : parent.width
                        height: Math.min(width * 9 / 16, root.wide ? parent.height : parent.height * 0.6)
                        color: "black"
                        radius: 12
                        clip: true

                        LiveNotice {
                            objectName: "live-elsewhere"
                            anchors.fill: parent
                            visible: live.view === LiveScreenController.Elsewhere
                            iconName: "devices_rounded"
                            title: qsTr("Playing on another device")
                            body: qsTr("You opened this class on another phone or browser. It plays on one device at a time.")
                            actionLabel: qsTr("Watch here")
                            onActionTriggered: live.rejoin()
                        }
                        LiveNotice {
                            objectName: "live-waiting"
                            anchors.fill: parent
                            visible: live.view === LiveScreenController.Waiting
                            iconName: "schedule_rounded"
                            title: live.stage !== "" ? live.waitingTitle(Kit.language) : ""
                            body: live.stage !== "" ? live.waitingBody(Kit.language) : ""
                        }
                        LiveNotice {
                            objectName: "live-ended"
                            anchors.fill: parent
                            visible: live.view === LiveScreenController.Ended
                            iconName: "stop_circle_rounded"
                            title: qsTr("This class has ended")
                            body: qsTr("Its recording will appear in this topic.")
                        }
                        Loader {
                            anchors.fill: parent
                            active: live.view === LiveScreenController.Playing
                            sourceComponent: Item {
                                HlsPlayer {
                                    id: player
                                    objectName: "live-player"
                                    anchors.fill: parent
                                    url: live.url
                                    spokenName: live.title !== "" ? qsTr("Live video: %1").arg(live.title)
                                                                  : qsTr("Live video")
                                    watermark: live.watermark
                                    isLive: true
                                    autoplay: true
                                    Connections {
                                        target: player.controller
                                        function onEnded() {
                                            live.playerEnded();
                                        }
                                        function onRenewRequested() {
                                            live.rejoin();
                                        }
                                        function onLivePosition(positionMs) {
                                            live.livePosition(positionMs);
                                        }
                                    }
                                }
                                Column {
                                    anchors.centerIn: parent
                                    visible: live.audioOnly
                                    spacing: 6
                                    Icon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        name: "headphones_rounded"
                                        size: 40
                                        color: "white"
                                    }
                                    QvText {
                                        text: qsTr("Audio only")
                                        color: "white"
                                        textStyle: Qv.TitleSmall
                                    }
                                }
                                LiveBadge {
                                    x: 12
                                    y: 12
                                    visible: live.stage === "LIVE"
                                }
                            }
                        }
                    }
                    LiveDetails {
                        id: details
                        live: root.live
                        x: root.wide ? parent.width - width : 0
                        y: root.wide ? 0 : stage.height + 16
                        width: root.wide ? Math.min(360, parent.width * 0.34) : parent.width
                        height: root.wide ? parent.height : parent.height - stage.height - 16
                    }
                }
            }
        }
    }
}
