import QtQuick
import QtQuick.Controls
import Quorvel

// One assignment: the assignment itself, the teacher's check, the student's
// latest hand-in ("My work"), the answer form and the earlier hand-ins.
// Leaving with work not handed in asks first.
PageScaffold {
    id: root

    // The route's assignment id.
    required property string id
    readonly property alias controller: page

    objectName: "assignmentScreen"
    title: qsTr("Assignment")
    backTo: "/assignments"
    holdsBack: page.form.hasUnsentWork
    onBackHeld: askToLeave(() => root.router.back(root.backTo))
    // The sidebar's links and other jumps away ask as well.
    onHoldsBackChanged: {
        if (root.holdsBack)
            root.router.holdLeaving(root);
        else
            root.router.releaseLeaving(root);
    }

    // Leaving drops what is not handed in: asked first, `leave` runs on yes.
    function askToLeave(leave) {
        Dialogs.confirm(root, qsTr("Leave without handing in?"), qsTr("Leave"), {
            body: qsTr("What you wrote, added or recorded here has not been handed in and will be lost."),
            no: qsTr("Stay"),
            danger: true
        }).then(yes => {
            if (!yes)
                return;
            root.router.releaseLeaving(root);
            leave();
        });
    }

    Connections {
        target: root.router
        function onLeaveAsked(holder, location) {
            if (holder === root)
                root.askToLeave(() => root.router.go(location));
        }
    }

    AssignmentScreenController {
        id: page
        assignmentId: root.id
        onPhotosRequested: (photo, photos, start) => Dialogs.openChatPhotos(root, photo, photos, start)
    }

    AsyncView {
        anchors.fill: parent
        query: page.detail
        heights: [120, 160, 84]
        router: root.router
        delegate: Component {
            Item {
            Flickable {
                id: body
                objectName: "assignment-view"
                anchors.fill: parent
                clip: true
                contentHeight: blocks.implicitHeight + 48
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: blocks
                    x: 20
                    y: 8
                    width: body.width - 40
                    spacing: 14

                    AssignmentHeader {
                        width: parent.width
                        controller: page
                    }
                    AssignmentCheck {
                        width: parent.width
                        visible: page.showCheck
                        controller: page
                    }
                    AssignmentMine {
                        width: parent.width
                        visible: page.showMine
                        controller: page
                    }
                    AssignmentFormCard {
                        width: parent.width
                        visible: page.showForm
                        controller: page
                    }
                    QvCard {
                        objectName: "assignment-past-due"
                        width: parent.width
                        visible: page.pastDue
                        padding: 16
                        QvText {
                            text: qsTr("The due time has passed.")
                            color: Qv.danger
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    AssignmentHistory {
                        width: parent.width
                        visible: page.history.length > 0
                        controller: page
                    }
                }

            }
            PullRefresh {
                anchors.fill: parent
                flickable: body
                refreshing: page.detail.loading
                onRefreshRequested: page.refresh()
            }
            }
        }
    }
}
