import QtQuick
import Quorvel

// The Today card of the most urgent video request still to send: its title,
// the deadline, the length and how many more wait, and "Record". A tap
// elsewhere opens the request. No room at all while nothing waits.
Item {
    id: root

    property real leftInset: 20
    property real rightInset: 20
    property real topInset: 0
    property real bottomInset: 14
    property Router router: StudentApp.router
    readonly property alias controller: home

    visible: home.shown
    implicitHeight: visible ? card.implicitHeight + topInset + bottomInset : 0

    VideoRequestHomeController {
        id: home
        language: Kit.language
    }

    QvCard {
        id: card
        objectName: "home-video-request"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        padding: 16
        radius: Qv.tileRadius
        tappable: true
        onTapped: root.router.push(home.item.route)
        Accessible.name: qsTr("Video request") + ": " + home.item.title
        Accessible.description: home.item.line

        Item {
            id: body
            // Too narrow for the title beside "Record": the button goes under
            // the text.
            readonly property bool stacked: width - badge.width - record.implicitWidth - 24 < 180
            implicitHeight: body.stacked ? texts.implicitHeight + 10 + record.implicitHeight
                                         : Math.max(badge.height, texts.implicitHeight, record.implicitHeight)

            IconBadge {
                id: badge
                icon: "videocam"
                tone: Qv.coral
                size: 38
                y: body.stacked ? 0 : (body.height - height) / 2
            }
            Column {
                id: texts
                x: badge.width + 12
                width: body.width - x - (body.stacked ? 0 : record.width + 12)
                y: body.stacked ? 0 : (body.height - implicitHeight) / 2
                spacing: 2
                Overline {
                    width: parent.width
                    text: qsTr("Video request")
                    color: Qv.coral
                }
                BidiText {
                    objectName: "home-video-title"
                    width: parent.width
                    text: home.item.title
                    textStyle: Qv.BodyMedium
                    maxLines: 1
                }
                QvText {
                    objectName: "home-video-line"
                    width: parent.width
                    text: home.item.line
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            StudentVideoButton {
                id: record
                objectName: "home-video-record"
                x: body.width - width
                y: body.stacked ? texts.implicitHeight + 10 : (body.height - height) / 2
                kind: "tonal"
                dot: Qv.danger
                text: qsTr("Record")
                Accessible.name: qsTr("Record") + ": " + home.item.title
                onClicked: root.router.push(home.item.recordRoute)
            }
        }
    }
}
