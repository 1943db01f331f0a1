import QtQuick
import QtQuick.Controls
import Quorvel

// One download in the list: poster, title (two lines at most), the detail
// line and, while it runs or waits, its progress; "more" opens its actions.
Item {
    id: row

    required property string materialId
    required property string title
    required property string posterUrl
    required property double progress
    required property bool ready
    required property bool inProgress
    required property bool damaged
    required property DownloadsView view
    signal opened
    signal moreRequested

    objectName: "download-" + materialId
    height: Math.max(72, texts.implicitHeight + 24)

    Pressable {
        objectName: "download-open-" + row.materialId
        anchors.left: parent.left
        anchors.right: more.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        tappable: true
        Accessible.role: Accessible.Button
        Accessible.name: row.title + ", " + detail.text
        onTapped: row.opened()

        Item {
            anchors.fill: parent
            Rectangle {
                id: poster
                objectName: "download-poster"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 42
                radius: 8
                color: Qv.navy
                clip: true
                Icon {
                    anchors.centerIn: parent
                    name: "play_arrow_rounded"
                    color: "white"
                    opacity: 0.7
                    visible: picture.status !== Image.Ready
                }
                Image {
                    id: picture
                    anchors.fill: parent
                    source: row.posterUrl
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
            }
            Column {
                id: texts
                anchors.left: poster.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                QvText {
                    width: parent.width
                    text: row.title
                    textStyle: Qv.TitleSmall
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                QvText {
                    id: detail
                    objectName: "download-detail"
                    width: parent.width
                    text: row.view.detailText(row.materialId, Kit.language)
                    textStyle: Qv.BodySmall
                    color: row.damaged ? Qv.danger : Qv.muted
                    elide: Text.ElideRight
                }
                Item {
                    width: 1
                    height: 2
                    visible: row.inProgress
                }
                ProgressBar {
                    width: parent.width
                    height: 4
                    visible: row.inProgress
                    value: row.progress
                    Accessible.name: detail.text
                }
            }
        }
    }
    ToolButton {
        id: more
        objectName: "download-more-" + row.materialId
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        contentItem: Icon {
            name: "more_vert_rounded"
            color: Qv.muted
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Delete download")
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Delete download")
        Accessible.description: row.title
        onClicked: row.moreRequested()
    }
}
