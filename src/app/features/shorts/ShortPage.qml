import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtMultimedia
import Quorvel

// One page of the shorts feed: the short's video in a loop (only while the
// feed's current page and not covered), its watermark, the like, comments and
// share actions, the author line and the caption. A tap turns the feed's
// sound on or off; a double tap likes.
Rectangle {
    id: root

    // What the feed gives: its link (a ShortFeedLink), the short's id, and
    // whether this is the current page with the app in the foreground.
    required property var feed
    required property string shortId
    required property bool active
    // Another page lies over the feed. A page that is not visible counts as
    // covered too.
    property bool covered: false

    // Points kept free at the top for the feed's bar.
    property real topInset: 0
    property bool captionOpen: false

    // The heart's overshoot as it grows.
    function easeOutBack(x: real): real {
        const c1 = 1.70158;
        return 1 + (c1 + 1) * Math.pow(x - 1, 3) + c1 * Math.pow(x - 1, 2);
    }

    objectName: "short-" + root.shortId
    color: "black"
    clip: true

    ShortPageController {
        id: page
        feed: root.feed
        shortId: root.shortId
        active: root.active
        covered: root.covered || !root.visible
        onHeartShown: heart.restart()
        onSoundHintShown: soundHint.restart()
        onShareReady: (message, subject) => shareSheet.offer(message, subject)
    }
    ShareToAppsSheet {
        id: shareSheet
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }
    // Made afresh each time it opens, so that it loads afresh.
    Loader {
        id: commentsSheet
        active: false
        sourceComponent: ShortCommentsSheet {
            feed: root.feed
            shortId: root.shortId
            onClosed: commentsSheet.active = false
            Component.onCompleted: open()
        }
    }

    Image {
        objectName: "short-poster"
        anchors.fill: parent
        visible: !page.prepared && status === Image.Ready
        source: page.poster
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        Accessible.ignored: true
    }

    VideoOutput {
        id: output
        objectName: "short-video"
        anchors.centerIn: parent
        visible: page.prepared
        width: Math.min(parent.width, parent.height * page.aspectRatio)
        height: width / page.aspectRatio
        fillMode: VideoOutput.Stretch
        Component.onCompleted: page.addVideoSink(output.videoSink)
        Component.onDestruction: page.removeVideoSink(output.videoSink)
    }

    BusyIndicator {
        objectName: "short-spinner"
        anchors.centerIn: parent
        visible: running
        running: !page.prepared && !page.demo && !page.failed
        Material.accent: "white"
        Accessible.name: qsTr("Loading")
    }

    MouseArea {
        objectName: "short-surface-" + root.shortId
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: page.muted ? qsTr("Tap for sound") : qsTr("Mute")
        Accessible.onPressAction: page.tap()
        // A single click waits to learn it is not the first of a double.
        onClicked: singleClick.restart()
        onDoubleClicked: {
            singleClick.stop();
            page.doubleTap();
        }

        Timer {
            id: singleClick
            interval: VideoKit.doubleClickInterval()
            onTriggered: page.tap()
        }
    }

    // Over a bright poster the notice needs a dark ground of its own.
    Rectangle {
        objectName: "short-demo"
        anchors.centerIn: parent
        width: demoText.width + 32
        height: demoText.implicitHeight + 24
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.6)
        visible: page.demo && !page.prepared

        QvText {
            id: demoText
            anchors.centerIn: parent
            width: Math.min(root.width - 80, 420)
            text: qsTr("A sample lecture — in the app, the coaching's video plays here.")
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Rectangle {
        objectName: "short-failed"
        anchors.centerIn: parent
        width: failedBox.width + 32
        height: failedBox.implicitHeight + 32
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.6)
        visible: page.failed && !page.demo && !page.prepared

        Column {
            id: failedBox
            anchors.centerIn: parent
            width: Math.min(root.width - 80, 360)
            spacing: 12

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "error_outline"
                size: 40
                color: "white"
            }
            QvText {
                width: parent.width
                text: qsTr("The video could not be played.")
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            QvButton {
                objectName: "short-try-again"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try again")
                onClicked: page.tryAgain()
            }
        }
    }

    MovingMark {
        anchors.fill: parent
        visible: page.opened
        text: page.watermark
        index: page.markIndex
    }

    Item {
        id: heartBox
        property real t: 0
        objectName: "short-heart"
        anchors.centerIn: parent
        width: 110
        height: 110
        visible: t > 0 && t < 1
        scale: t < 0.3 ? 1.1 * root.easeOutBack(t / 0.3) : 1.1 - (t - 0.3) * 0.2
        opacity: t <= 0.7 ? 1 : 1 - (t - 0.7) / 0.3

        Icon {
            anchors.fill: parent
            name: "favorite"
            size: 110
            color: "white"
        }
        NumberAnimation {
            id: heart
            target: heartBox
            property: "t"
            from: 0
            to: 1
            duration: 700
        }
    }

    Rectangle {
        id: hintBox
        property real t: 0
        objectName: "short-sound-hint"
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: 36
        color: Qt.rgba(0, 0, 0, 0.45)
        visible: t > 0 && t < 1
        opacity: 1 - t

        Icon {
            anchors.centerIn: parent
            name: page.muted ? "volume_off" : "volume_up"
            size: 36
            color: "white"
        }
        NumberAnimation {
            id: soundHint
            target: hintBox
            property: "t"
            from: 0
            to: 1
            duration: 900
        }
    }

    Pill {
        objectName: "short-tap-for-sound"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.topInset + 64
        visible: page.muted && page.prepared
        label: qsTr("Tap for sound")
        icon: "volume_off"
        textColor: "white"
        background: Qt.rgba(0, 0, 0, 0.45)
        small: true
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.4
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.7)
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        spacing: 18

        ShortPageAction {
            objectName: "short-like"
            iconName: page.liked ? "favorite" : "favorite_border"
            iconColor: page.liked ? Qv.coral : "white"
            label: String(page.likes)
            spokenName: qsTr("Like")
            onActivated: page.like()
        }
        ShortPageAction {
            objectName: "short-comments"
            iconName: "chat_bubble_outline"
            label: String(page.comments)
            spokenName: qsTr("Comments")
            onActivated: commentsSheet.active = true
        }
        ShortPageAction {
            objectName: "short-share"
            iconName: "share"
            label: qsTr("Share")
            spokenName: qsTr("Share")
            enabled: !page.sharing
            onActivated: page.share()
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 10

        Row {
            width: parent.width
            spacing: 10

            Avatar {
                anchors.verticalCenter: parent.verticalCenter
                name: page.author
                size: 34
            }
            QvText {
                objectName: "short-author"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 44 - (when.visible ? when.implicitWidth + 10 : 0))
                text: page.author
                color: "white"
                fontWeight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                id: when
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: Kit.timeAgo(page.publishedAt, Kit.language)
                color: Qt.rgba(1, 1, 1, 0.75)
                textStyle: Qv.BodySmall
            }
        }

        Flickable {
            objectName: "short-caption"
            width: parent.width
            height: Math.min(caption.implicitHeight, root.height * 0.35)
            visible: page.caption !== ""
            contentHeight: caption.implicitHeight
            clip: true
            interactive: contentHeight > height

            BidiText {
                id: caption
                width: parent.width
                text: page.caption
                color: "white"
                maxLines: root.captionOpen ? 0 : 2
            }
            TapHandler {
                onTapped: root.captionOpen = !root.captionOpen
            }
        }

        QvText {
            objectName: "short-caption-more"
            visible: page.captionHasMore && !root.captionOpen && page.caption !== ""
            text: qsTr("more")
            color: "white"
            fontWeight: Font.Bold
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: root.captionOpen = true

            TapHandler {
                onTapped: root.captionOpen = true
            }
        }
    }

    Item {
        objectName: "short-progress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
        visible: page.prepared

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(1, 1, 1, 0.1)
        }
        Rectangle {
            width: parent.width * page.buffered
            height: parent.height
            color: Qt.rgba(1, 1, 1, 0.24)
        }
        Rectangle {
            width: parent.width * page.played
            height: parent.height
            color: "white"
        }
    }
}
