import QtQuick
import QtQuick.Controls
import Quorvel

// One video request: the request, the upload under way for it or the
// student's own video with its actions, and what the student can do next
// (record, or why not). Opening it resumes the uploads.
PageScaffold {
    id: root

    required property string requestId
    readonly property alias controller: request
    readonly property videoRequestDetail detail: request.detail

    objectName: "videoRequestScreen"
    title: qsTr("Video request")
    backTo: "/video-requests"

    VideoRequestController {
        id: request
        requestId: root.requestId
        language: Kit.language
        onMessage: text => Kit.showMessage(text)
    }

    VideoUploadsModel {
        id: uploadsModel
        targetId: root.requestId
        language: Kit.language
    }

    Component.onCompleted: uploadsModel.resumeAll()

    function askWithdraw() {
        Dialogs.confirm(root, qsTr("Withdraw your video?"), qsTr("Withdraw"), {
            body: root.detail.triesLeft < 1
                  ? qsTr("Your coaching will not see it, and you have no tries left for this request.")
                  : qsTr("Your coaching will not see it. You can record a new one while the request is open."),
            danger: true
        }).then(yes => {
            if (yes)
                request.withdraw();
        });
    }

    function askTakeBack() {
        Dialogs.confirm(root, qsTr("Take back your permission?"), qsTr("Take back permission"), {
            body: qsTr("Your coaching may no longer use this video in new posts. Your coaching will see that you took it back."),
            danger: true
        }).then(yes => {
            if (yes)
                request.takeBack();
        });
    }

    AsyncView {
        anchors.fill: parent
        query: request
        heights: [110, 84]
        router: root.router
        delegate: Component {
            Item {
                Flickable {
                    id: page
                    objectName: "video-request-page"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: sections.implicitHeight + 40
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: sections
                        x: 20
                        y: 8
                        width: parent.width - 40

                        VideoRequestCard {
                            width: parent.width
                            detail: root.detail
                        }
                        Item {
                            visible: uploadsModel.active
                            width: 1
                            height: 14
                        }
                        UploadProgressCard {
                            visible: uploadsModel.active
                            width: parent.width
                            upload: uploadsModel.card
                            uploads: uploadsModel
                        }
                        SectionHeader {
                            objectName: "my-video-header"
                            visible: root.detail.hasVideo && !uploadsModel.active
                            width: parent.width
                            topPadding: 22
                            bottomPadding: 10
                            title: qsTr("My video")
                            Accessible.role: Accessible.Heading
                            Accessible.name: title
                        }
                        MyVideoCard {
                            visible: root.detail.hasVideo && !uploadsModel.active
                            width: parent.width
                            video: root.detail.video
                            busy: request.busy
                            withdrawOffered: true
                            takeBackOffered: true
                            router: root.router
                            onWithdraw: root.askWithdraw()
                            onTakeBack: root.askTakeBack()
                        }
                        Item {
                            width: 1
                            height: 22
                        }
                        QvButton {
                            objectName: "video-request-record"
                            visible: root.detail.ending === "record"
                            anchors.horizontalCenter: parent.horizontalCenter
                            iconName: "fiber_manual_record"
                            text: root.detail.hasVideo ? qsTr("Record again") : qsTr("Record")
                            onClicked: root.router.push(root.detail.recordRoute)
                        }
                        QvText {
                            objectName: "video-request-notice"
                            visible: root.detail.ending === "closed" || root.detail.ending === "noTries"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.detail.ending === "closed"
                                  ? qsTr("This request is closed. Videos can no longer be sent.")
                                  : qsTr("You have used all your tries for this request.")
                            textStyle: Qv.BodyMedium
                            color: Qv.muted
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: page
                    refreshing: request.refreshing
                    onRefreshRequested: request.refresh()
                }
            }
        }
    }
}
