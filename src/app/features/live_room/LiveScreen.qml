import QtQuick
import QtQuick.Controls
import Quorvel

// A live class: joins it, waits for it to start, plays it live with the
// class's watermark, says when it plays on another device ("Watch here"),
// and shows its details with the "Audio only" switch. Once joined, the
// room's layout places the header, the video and the details beside the
// class's chat.
PageScaffold {
    id: root

    required property string materialId
    readonly property alias live: live

    objectName: "liveScreen"
    title: live.title !== "" ? live.title : qsTr("Live class")
    backTo: "/"
    // Once joined, the room's layout draws the header itself.
    barShown: live.phase !== LiveScreenController.Joined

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
            LiveRoomLayout {
                id: room
                controller: live.room
                stage: live.stage
                // Back in full screen leaves full screen, not the page.
                Binding {
                    target: root
                    property: "holdsBack"
                    value: room.fullScreen
                }
                Connections {
                    target: root
                    function onBackHeld() {
                        room.layoutState.setFull(false);
                    }
                }
                // Set through a binding: a property named like a handler.
                Binding {
                    target: room
                    property: "onAir"
                    value: live.stage === "LIVE"
                }
                header: Item {
                    implicitHeight: 64
                    QvButton {
                        id: headerBack
                        objectName: "page-back"
                        x: -4
                        anchors.verticalCenter: parent.verticalCenter
                        kind: "text"
                        iconName: "arrow_back"
                        leftPadding: 10
                        rightPadding: 10
                        Accessible.name: qsTr("Back")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Back")
                        ToolTip.delay: 500
                        onClicked: root.back()
                    }
                    PageHeading {
                        objectName: "page-title"
                        anchors.left: headerBack.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - x - (liveBadge.visible ? liveBadge.width + 12 : 0))
                        text: root.title
                    }
                    LiveBadge {
                        id: liveBadge
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: live.stage === "LIVE"
                    }
                }
                video: Rectangle {
                    color: "black"
                    radius: room.fullScreen ? 0 : 12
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
                                // The page's full screen is the player's,
                                // unless the room cannot be had.
                                hostFullscreen: !room.layoutState.unavailable
                                fullscreen: room.fullScreen
                                onFullscreenToggleRequested: room.layoutState.toggleFull()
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
                        }
                    }
                }
                details: LiveDetails {
                    live: root.live
                }
            }
        }
    }
}
