import QtQuick
import QtQuick.Controls
import Quorvel

// The devices signed in to the student's account under the coaching's
// limit; another device signs out after the student confirms. A backend
// without device sign-in says so.
PageScaffold {
    id: root

    readonly property alias controller: devices

    objectName: "myDevicesScreen"
    title: qsTr("My devices")
    backTo: "/"

    DevicesController {
        id: devices
    }

    function confirmSignOut(device) {
        Dialogs.confirm(root, device.signOutTitle, qsTr("Sign out"), {
            body: qsTr("That device will need your code to sign in again."),
            danger: true
        }).then(confirmed => {
            if (confirmed)
                devices.signOut(device.deviceId);
        });
    }

    AsyncView {
        anchors.fill: parent
        hasValue: devices.hasValue
        error: devices.error
        empty: devices.unavailable
        retryable: true
        onRetry: devices.retry()
        heights: [90, 90]
        router: root.router
        emptyArt: "empty"
        emptyTitle: qsTr("Not available yet")
        emptyBody: qsTr("Your coaching has not turned on device sign-in yet.")
        delegate: Component {
            Item {
                Flickable {
                    id: scroller
                    objectName: "devices-list"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        width: scroller.width
                        topPadding: 8
                        bottomPadding: 32
                        spacing: 16

                        QvText {
                            objectName: "devices-limit"
                            x: 20
                            width: parent.width - 40
                            text: devices.limitText
                            textStyle: Qv.BodyMedium
                            color: Qv.muted
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        AdaptiveGrid {
                            width: parent.width
                            leftPadding: 20
                            rightPadding: 20
                            gap: 12
                            minTileWidth: 340

                            Repeater {
                                model: devices.devices
                                delegate: Item {
                                    id: tile
                                    required property deviceRow modelData
                                    required property int index
                                    implicitHeight: entrance.implicitHeight

                                    Entrance {
                                        id: entrance
                                        width: tile.width
                                        index: tile.index
                                        offset: 18

                                        DeviceCard {
                                            device: tile.modelData
                                            onSignOut: root.confirmSignOut(tile.modelData)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: scroller
                    refreshing: devices.refreshing
                    onRefreshRequested: devices.refresh()
                }
            }
        }
    }
}
