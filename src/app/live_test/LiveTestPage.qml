import QtQuick
import Quorvel

// The running test over the whole window, away from its live class: a top
// row to leave, the title and the sound switch; below it the waiting view or
// the question in its full look. It takes every input.
Rectangle {
    id: root

    property LiveTestController controller
    property bool waiting: true

    signal leaveRequested

    objectName: "live-test-page"
    color: LiveTestLook.night

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Row {
        id: top
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8

        GlassButton {
            objectName: "live-test-close"
            icon: "close_rounded"
            tooltip: qsTr("Leave")
            onTapped: root.leaveRequested()
        }
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            width: top.width - 2 * 44 - 2 * top.spacing
            text: root.controller ? root.controller.title : ""
            textStyle: Qv.TitleMedium
            color: "white"
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        LiveMuteButton {}
    }
    LiveConnectionLine {
        id: lost
        anchors.top: top.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        controller: root.controller
    }
    Item {
        id: body
        anchors.top: top.bottom
        anchors.topMargin: lost.visible ? lost.height + 8 : 0
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        Loader {
            anchors.fill: parent
            active: root.waiting
            sourceComponent: LiveWaiting {
                controller: root.controller
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 760)
            height: parent.height
            active: !root.waiting
            sourceComponent: LiveQuestionPanel {
                controller: root.controller
                columns: Adaptive.isWide ? 2 : 1
                fullLook: true
                foldable: false
            }
        }
    }
}
