import QtQuick
import Quorvel

// The seek bar: the whole length, the buffered part and the played part,
// thicker with a knob while hovered or dragged, and the marks (whole
// seconds) as small amber blocks. Clicks and drags ask for a position in
// milliseconds; a bar without a total does nothing.
Item {
    id: root

    property real value: 0
    property real total: 0
    property real buffered: 0
    property var marks: []

    signal seekRequested(real ms)
    signal touched

    property real dragFraction: -1
    readonly property bool active: mouse.containsMouse || dragFraction >= 0
    readonly property real shown: dragFraction >= 0 ? dragFraction : VideoKit.fraction(value, total)
    readonly property real bufferedShare: VideoKit.fraction(buffered, total)
    property real thickness: active ? 6 : 3

    function to(x) {
        const target = VideoKit.seekTargetAt(x, width, total);
        if (target < 0)
            return;
        dragFraction = Math.max(0, Math.min(1, x / width));
        root.touched();
        root.seekRequested(target);
    }

    objectName: "video-seek"
    implicitHeight: 22
    Accessible.role: Accessible.Slider
    Accessible.name: VideoKit.clock(value) + " / " + VideoKit.clock(total)

    Behavior on thickness {
        NumberAnimation {
            duration: 120
        }
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: root.thickness
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.24)
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: width > 0
        width: parent.width * root.bufferedShare
        height: root.thickness
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.54)
    }
    Rectangle {
        objectName: "video-seek-played"
        anchors.verticalCenter: parent.verticalCenter
        visible: width > 0
        width: parent.width * root.shown
        height: root.thickness
        radius: height / 2
        color: Qv.mint
    }
    Rectangle {
        visible: root.active
        x: parent.width * root.shown - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * (root.thickness + 2)
        height: width
        radius: width / 2
        color: Qv.mint
    }
    Repeater {
        model: root.total > 0 ? root.marks : []

        Rectangle {
            required property int modelData
            objectName: "video-mark-" + modelData
            x: root.width * VideoKit.fraction(modelData * 1000, root.total) - 2
            y: 5
            width: 4
            height: 12
            radius: 2
            color: Qv.amber
            border.width: 0.5
            border.color: Qt.rgba(0, 0, 0, 0.26)
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.total > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: mouse => {
            if (pressed)
                root.to(mouse.x);
        }
        onReleased: mouse => {
            root.to(mouse.x);
            root.dragFraction = -1;
        }
        onCanceled: root.dragFraction = -1
    }
}
