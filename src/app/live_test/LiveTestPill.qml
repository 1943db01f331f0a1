import QtQuick
import Quorvel

// The small pill that stands for the test at the bottom of a live class
// while it waits, or while the student has folded the question away. A tap
// opens the question (when there is one to open); it takes input only on
// itself.
Item {
    id: root

    property LiveTestController controller
    // Whether a tap opens the question.
    property bool canOpen: false

    signal openRequested
    signal leaveRequested

    readonly property string status: {
        if (!controller)
            return "";
        // The controller's properties share one change signal: reading one
        // makes the text follow every change of the test.
        void controller.status;
        return LiveTestLayerHelpers.pillStatus(controller, canOpen, Kit.language);
    }

    implicitHeight: pill.height

    CardShadow {
        anchors.fill: pill
        radius: pill.radius
        strength: 2
    }
    Rectangle {
        id: pill
        objectName: "live-test-pill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, row.implicitWidth + 24)
        height: Math.max(56, row.implicitHeight + 12)
        radius: height / 2
        color: Qt.rgba(LiveTestLook.deep.r, LiveTestLook.deep.g, LiveTestLook.deep.b, 0.95)

        Accessible.role: root.canOpen ? Accessible.Button : Accessible.StaticText
        Accessible.name: root.status
        Accessible.onPressAction: if (root.canOpen)
            root.openRequested()

        MouseArea {
            anchors.fill: parent
            cursorShape: root.canOpen ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (root.canOpen)
                root.openRequested()
        }
        Row {
            id: row
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            LiveTag {
                id: tag
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Live test")
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                // What the pill's width leaves beside the tag and the buttons.
                width: Math.min(statusText.implicitWidth, Math.max(60, root.width - 24 - tag.width - 2 * 44 - (root.canOpen ? 24 : 0) - 4 * row.spacing))

                QvText {
                    id: statusText
                    objectName: "live-test-pill-status"
                    width: parent.width
                    text: root.status
                    textStyle: Qv.BodyMedium
                    color: "white"
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                LiveConnectionLine {
                    width: parent.width
                    controller: root.controller
                }
            }
            Icon {
                objectName: "live-test-open"
                visible: root.canOpen
                anchors.verticalCenter: parent.verticalCenter
                name: "expand_less_rounded"
                size: 24
                color: "white"
            }
            LiveMuteButton {
                anchors.verticalCenter: parent.verticalCenter
            }
            GlassButton {
                objectName: "live-test-leave"
                anchors.verticalCenter: parent.verticalCenter
                icon: "close_rounded"
                tooltip: qsTr("Leave")
                onTapped: root.leaveRequested()
            }
        }
    }
}
