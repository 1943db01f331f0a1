import QtQuick
import QtQuick.Controls
import Quorvel

// "Teach a lecture" ("/lectures", "?id=" tints one request): the student's
// lecture requests, newest first, each with its status, its upload or
// video, recording and cancelling; "I want to teach" opens the sheet that
// asks for a new one while the coaching takes requests.
PageScaffold {
    id: root

    // The request to tint (the route's "id"), "" for none.
    property string requestId
    readonly property alias controller: lectures

    function askCancel(requestId) {
        Dialogs.confirm(root, qsTr("Cancel this request?"), qsTr("Cancel request"), {
            body: qsTr("Your coaching will no longer see it, and you will not be able to record for it."),
            danger: true
        }).then(yes => {
            if (yes)
                lectures.cancel(requestId);
        });
    }

    function openSheet() {
        const sheet = requestSheet.createObject(root) as LectureRequestSheet;
        if (sheet)
            sheet.open();
    }

    objectName: "lecturesScreen"
    title: qsTr("Teach a lecture")
    backTo: "/"

    LecturesController {
        id: lectures
        language: Kit.language
        highlightId: root.requestId
        onCancelled: Kit.showMessage(qsTr("Request cancelled."))
        onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    VideoUploadsModel {
        id: uploadsModel
        language: Kit.language
    }

    Component {
        id: requestSheet
        LectureRequestSheet {}
    }

    Component {
        id: notOpen
        Item {
            implicitHeight: notOpenState.implicitHeight + 60
            EmptyState {
                id: notOpenState
                objectName: "lectures-closed"
                y: 60
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 560)
                art: "empty"
                title: qsTr("Not open for lectures")
                body: qsTr("Your coaching does not take lectures from students right now.")
            }
        }
    }

    AsyncView {
        anchors.fill: parent
        query: lectures.lectures
        heights: [110, 84]
        router: root.router
        errorName: "lectures-error"
        emptyView: notOpen
        delegate: Component {
            Item {
                Loader {
                    anchors.fill: parent
                    active: !lectures.lecturesOn
                    sourceComponent: notOpen
                }
                Flickable {
                    id: list
                    objectName: "lectures-list"
                    visible: lectures.lecturesOn
                    anchors.fill: parent
                    contentHeight: column.implicitHeight
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: column
                        x: 20
                        width: list.width - 40
                        topPadding: 8
                        bottomPadding: 100
                        spacing: 12

                        QvCard {
                            objectName: "lectures-intro"
                            width: parent.width
                            padding: 16
                            radius: Qv.tileRadius
                            color: Qv.violetSoft
                            QvText {
                                text: qsTr("Want to teach? Ask your coaching first. Once they allow it, record your lecture here with the app's camera — they decide whether it goes into the course.")
                                textStyle: Qv.BodyMedium
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        QvText {
                            objectName: "lecture-cannot-request"
                            visible: !lectures.canRequest
                            width: parent.width
                            text: qsTr("You can't ask to teach right now — wait for your coaching to answer your request, or try again next month.")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        AdaptiveGrid {
                            visible: lectures.cards.count > 0
                            width: parent.width
                            minTileWidth: 340
                            gap: 12
                            Repeater {
                                model: lectures.cards
                                delegate: LectureCard {
                                    uploads: uploadsModel
                                    router: root.router
                                    onCancelAsked: root.askCancel(requestId)
                                }
                            }
                        }
                        EmptyState {
                            objectName: "lectures-none"
                            visible: lectures.cards.count === 0
                            width: parent.width
                            compact: true
                            art: "empty"
                            title: qsTr("No requests yet")
                            body: qsTr("Tap \"I want to teach\" to ask your coaching.")
                        }
                    }
                }
                PullRefresh {
                    anchors.fill: parent
                    flickable: list
                    refreshing: lectures.refreshing
                    onRefreshRequested: lectures.refresh()
                }
            }
        }
    }

    CardShadow {
        visible: newLecture.visible
        anchors.fill: newLecture
        radius: Qv.controlRadius
        strength: 2
    }
    QvButton {
        id: newLecture
        objectName: "lecture-new"
        visible: lectures.canRequest
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        height: 56
        iconName: "co_present"
        text: qsTr("I want to teach")
        onClicked: root.openSheet()
    }
}
