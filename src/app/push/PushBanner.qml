import QtQuick
import Quorvel

// The banner of a push message that arrived while the app is open: its
// title, its body and one button that opens it. It stays until pressed, or
// until another message takes its place.
Item {
    id: root

    required property PushController controller

    anchors.fill: parent

    // Another short message replaces the banner.
    Connections {
        target: Kit
        function onMessageRequested() {
            root.controller.hideBanner();
        }
    }

    Rectangle {
        id: bar
        objectName: "push-banner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Qv.snackWidth > 0 ? Math.min(Qv.snackWidth, root.width - 32) : root.width - 32
        height: Math.max(texts.implicitHeight, view.implicitHeight) + 24
        radius: Qv.controlRadius
        color: Qv.navy
        opacity: root.controller.bannerShown ? 1 : 0
        visible: opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32 - view.width - 8

            QvText {
                id: title
                objectName: "push-banner-title"
                width: parent.width
                text: root.controller.bannerTitle
                textStyle: Qv.TitleSmall
                color: "white"
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            QvText {
                objectName: "push-banner-body"
                visible: text !== ""
                width: parent.width
                text: root.controller.bannerBody
                textStyle: Qv.BodyMedium
                color: Qt.rgba(1, 1, 1, 0.85)
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        QvButton {
            id: view
            objectName: "push-banner-view"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            text: root.controller.bannerButton
            onClicked: root.controller.openBanner()
        }
    }
}
