import QtQuick
import QtQuick.Controls
import Quorvel

// The student's YouTube connection: its state, what connecting means, and
// "Disconnect". Connecting is not offered in this app.
PageScaffold {
    id: root

    readonly property alias controller: youtube

    function askDisconnect() {
        Dialogs.confirm(root, qsTr("Disconnect YouTube?"), qsTr("Disconnect"), {
            body: qsTr("New likes and comments stay in the app. What you already posted stays on YouTube — remove it there if you want."),
            danger: true
        }).then(yes => {
            if (yes)
                youtube.disconnectYoutube();
        });
    }

    objectName: "youtubeScreen"
    title: "YouTube"
    backTo: "/"

    YoutubeController {
        id: youtube
    }

    ErrorView {
        objectName: "youtube-error"
        anchors.fill: parent
        visible: !youtube.hasValue && youtube.error.failed
        error: youtube.error
        retryable: true
        router: root.router
        onRetry: youtube.retry()
    }
    Skeleton {
        anchors.fill: parent
        anchors.margins: 20
        visible: !youtube.hasValue && !youtube.error.failed
        heights: [120, 160]
    }

    Flickable {
        id: scroller
        objectName: "youtube-page"
        anchors.fill: parent
        visible: youtube.hasValue
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 20
            width: scroller.width - 40
            topPadding: 8
            bottomPadding: 32
            spacing: 16

            QvCard {
                width: parent.width
                padding: 18

                Row {
                    spacing: 14
                    IconBadge {
                        id: badge
                        icon: "smart_display_rounded"
                        tone: Qv.coral
                        size: 44
                    }
                    Column {
                        width: parent.width - badge.width - parent.spacing
                        spacing: 6
                        QvText {
                            objectName: "youtube-state"
                            width: parent.width
                            text: youtube.connected ? youtube.channelTitle : qsTr("Not connected")
                            textStyle: Qv.TitleMedium
                            fontWeight: Font.Bold
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        QvText {
                            objectName: "youtube-email"
                            visible: youtube.email !== ""
                            width: parent.width
                            text: youtube.email
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Pill {
                            objectName: "youtube-lapsed"
                            visible: youtube.lapsed
                            small: true
                            icon: "link_off_rounded"
                            label: qsTr("Connection expired — connect again")
                            textColor: Qv.coral
                        }
                    }
                }
            }

            QvText {
                width: parent.width
                text: qsTr("Connect your own YouTube account and your likes and comments on YouTube lessons also go to YouTube, under your name. Your tutor still sees every comment here.")
                textStyle: Qv.BodyMedium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Repeater {
                model: [
                    {
                        icon: "public_rounded",
                        text: qsTr("Comments on YouTube are public: anyone can see them with your Google account name and photo. Likes are saved on your account.")
                    },
                    {
                        icon: "cake_rounded",
                        text: qsTr("YouTube needs you to be 13 or older, and to have your parent's permission if you are under 18.")
                    },
                    {
                        icon: "lock_rounded",
                        text: qsTr("YouTube lessons need it. You can disconnect at any time — YouTube lessons then ask again. Your password never reaches us.")
                    }
                ]
                delegate: Row {
                    id: point
                    required property var modelData
                    width: column.width
                    spacing: 10
                    Icon {
                        id: pointIcon
                        name: point.modelData.icon
                        size: 18
                        color: Qv.muted
                    }
                    QvText {
                        width: point.width - pointIcon.width - point.spacing
                        text: point.modelData.text
                        textStyle: Qv.BodySmall
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            QvText {
                objectName: "youtube-unavailable"
                width: parent.width
                text: qsTr("Connecting YouTube is not available in this app yet.")
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            QvButton {
                objectName: "youtube-disconnect"
                visible: youtube.connected
                kind: "outlined"
                iconName: "link_off_rounded"
                enabled: !youtube.busy
                text: qsTr("Disconnect")
                onClicked: root.askDisconnect()
            }
        }
    }
}
