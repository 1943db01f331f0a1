import QtQuick
import Quorvel

// A post's content: the pinned pill and the date, the title, the text, the
// photos (one at 4:3, more in a grid of two or three columns; a tap opens
// the viewer at that photo) and one tile per other attachment.
Column {
    id: root

    required property NewsPostController page

    objectName: "news-post-body"
    spacing: 12

    Row {
        spacing: 8
        visible: root.page.pinned || root.page.dateLine !== ""

        Pill {
            visible: root.page.pinned
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Pinned")
            icon: "push_pin"
            textColor: Qv.violet
            small: true
        }
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.page.dateLine
            textStyle: Qv.BodySmall
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    BidiText {
        objectName: "news-post-title"
        width: parent.width
        text: root.page.title
        textStyle: Qv.HeadlineSmall
        fontWeight: Font.ExtraBold
        Accessible.role: Accessible.Heading
    }
    BidiText {
        objectName: "news-post-body"
        width: parent.width
        visible: root.page.body !== ""
        text: root.page.body
        textStyle: Qv.BodyLarge
        lineHeight: 1.45
    }
    Pressable {
        objectName: "news-photo-0"
        width: parent.width
        height: Math.round(width * 3 / 4)
        visible: root.page.photos.length === 1
        tappable: visible
        activeFocusOnTab: visible
        Accessible.role: Accessible.Button
        Accessible.name: root.page.photos.length === 1 && root.page.photos[0].caption !== "" ? root.page.photos[0].caption : qsTr("Photo 1")
        Keys.onReturnPressed: tapped()
        Keys.onSpacePressed: tapped()
        onTapped: Dialogs.openPhotoViewer(root, root.page.photos, 0)

        NetPicture {
            radius: 14
            url: root.page.photos.length === 1 ? root.page.photos[0].url : ""
        }
    }
    Grid {
        id: grid
        width: parent.width
        visible: root.page.photos.length > 1
        columns: root.page.photoColumns
        spacing: 6

        readonly property real tile: (width - (columns - 1) * spacing) / columns

        Repeater {
            model: root.page.photos.length > 1 ? root.page.photos : []
            delegate: Pressable {
                id: photo
                required property var modelData
                required property int index
                objectName: "news-photo-" + index
                width: grid.tile
                height: grid.tile
                tappable: true
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: photo.modelData.caption !== "" ? photo.modelData.caption : qsTr("Photo %1").arg(photo.index + 1)
                Keys.onReturnPressed: tapped()
                Keys.onSpacePressed: tapped()
                onTapped: Dialogs.openPhotoViewer(root, root.page.photos, photo.index)

                NetPicture {
                    radius: 12
                    url: photo.modelData.url
                }
            }
        }
    }
    Repeater {
        model: root.page.attachments
        delegate: AttachmentTile {
            required property newsAttachmentRow modelData
            width: root.width
            attachment: modelData
            onOpened: root.page.openAttachment(modelData.id)
        }
    }
}
