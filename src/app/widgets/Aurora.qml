import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// The dark hero background: the aurora gradient from top-left to
// bottom-right with three drifting glows and twinkling sparkles on an 18 s
// loop, under `child`. `radius` rounds the top and/or bottom corners. The
// loop stands still where LoopGate says so.
Item {
    id: root

    default property Item child
    property real radius: 0
    property bool roundTop: true
    property bool roundBottom: true
    property real intensity: 1
    property Gradient gradient: Gradient {
        GradientStop { position: 0; color: Qv.navy }
        GradientStop { position: 0.62; color: Qv.deepViolet }
        GradientStop { position: 1; color: Qv.violet }
    }

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    LoopGate {
        id: gate
        item: root
    }

    Item {
        id: picture
        anchors.fill: parent
        visible: root.radius <= 0
        layer.enabled: root.radius > 0

        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: root.gradient
        }
        AuroraLights {
            objectName: "auroraLights"
            anchors.fill: parent
            intensity: root.intensity
            visible: root.intensity > 0
            running: gate.running && root.intensity > 0
        }
    }

    Item {
        id: mask
        anchors.fill: parent
        visible: false
        clip: true
        Rectangle {
            y: root.roundTop ? 0 : -root.radius
            width: parent.width
            height: parent.height + (root.roundTop ? 0 : root.radius) + (root.roundBottom ? 0 : root.radius)
            radius: root.radius
        }
    }

    OpacityMask {
        anchors.fill: parent
        visible: root.radius > 0
        source: picture
        maskSource: mask
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    onChildChanged: {
        if (child) {
            child.parent = holder;
            child.anchors.fill = holder;
        }
    }
}
