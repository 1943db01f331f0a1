import QtQuick
import Quorvel

// Chat info's media card: "Media and documents" with the number of files,
// and the latest photos (up to four) below; a tap opens the media page.
ChatInfoCard {
    id: root

    required property ChatInfoController info
    signal tapped

    objectName: "info-media"
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: heading.text + ", " + count.text
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()
    border.width: activeFocus ? 2 : 0
    border.color: Qv.violet

    Item {
        width: parent.width
        height: 52

        QvText {
            id: heading
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: count.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Media and documents")
            // No spacing under the line, so it centres on the icon.
            lineHeight: 1
            textStyle: Qv.BodyLarge
            fontWeight: 600
            color: ChatInfoLook.ink
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        QvText {
            id: count
            anchors.right: chevron.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: root.info.fileCount
            lineHeight: 1
            textStyle: Qv.BodyMedium
            color: ChatInfoLook.secondary
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 22
            color: ChatInfoLook.secondary
        }
    }
    Row {
        visible: root.info.thumbnails.length > 0
        x: 16
        spacing: 8
        bottomPadding: 14

        Repeater {
            model: root.info.thumbnails

            delegate: ChatPhoto {
                required property string modelData
                width: 64
                height: 64
                radius: 8
                path: modelData
            }
        }
    }
    MouseArea {
        parent: root
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
