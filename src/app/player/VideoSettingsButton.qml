import QtQuick
import QtQml.Models
import QtQuick.Controls
import Quorvel

// The settings button and its menus: "Speed" and, with two renditions or
// more, "Quality" (each opening a second menu at the button), and in a
// compact player the previous and next lessons.
VideoButton {
    id: root

    required property HlsPlayerController player
    required property VideoSurfaceState surface
    property bool hasPrevious: false
    property string previousTitle
    property bool hasNext: false
    property string nextTitle
    property bool compact: false

    signal previousRequested
    signal nextRequested

    // The second menu opens once the first has closed with that choice.
    property string chosen

    objectName: "video-settings"
    iconName: "settings"
    iconSize: 21
    tip: qsTr("Settings")
    onClicked: {
        root.surface.touch();
        settings.popup(root, 0, -settings.implicitHeight);
    }

    Menu {
        id: settings
        objectName: "video-settings-menu"
        onClosed: {
            if (root.chosen === "speed")
                speeds.popup(root, 0, -speeds.implicitHeight);
            else if (root.chosen === "quality")
                qualities.popup(root, 0, -qualities.implicitHeight);
            root.chosen = "";
        }

        VideoMenuRow {
            objectName: "video-speed"
            iconName: "speed"
            text: qsTr("Speed")
            value: VideoKit.speedLabel(root.player.speed)
            onTriggered: root.chosen = "speed"
        }
        VideoMenuRow {
            objectName: "video-quality"
            visible: root.player.heights.length >= 2
            height: visible ? implicitHeight : 0
            iconName: "high_quality"
            text: qsTr("Quality")
            value: root.player.chosenHeight < 0 ? qsTr("Auto") : root.player.chosenHeight + "p"
            onTriggered: root.chosen = "quality"
        }
        VideoMenuRow {
            objectName: "video-menu-previous"
            visible: root.compact && root.hasPrevious
            height: visible ? implicitHeight : 0
            iconName: "skip_previous"
            text: VideoKit.stepTip(root.previousTitle, false, Kit.language)
            onTriggered: root.previousRequested()
        }
        VideoMenuRow {
            objectName: "video-menu-next"
            visible: root.compact && root.hasNext
            height: visible ? implicitHeight : 0
            iconName: "skip_next"
            text: VideoKit.stepTip(root.nextTitle, true, Kit.language)
            onTriggered: root.nextRequested()
        }
    }
    Menu {
        id: speeds
        objectName: "video-speed-menu"

        Instantiator {
            model: Array.from(VideoKit.speeds())
            onObjectAdded: (index, object) => speeds.insertItem(index, object)
            onObjectRemoved: (index, object) => speeds.removeItem(object)

            MenuItem {
                required property real modelData
                objectName: "video-speed-" + (Number.isInteger(modelData) ? modelData.toFixed(1) : modelData)
                text: VideoKit.speedLabel(modelData)
                checkable: true
                checked: root.player.speed === modelData
                height: 48
                onTriggered: root.player.setSpeed(modelData)
            }
        }
    }
    Menu {
        id: qualities
        objectName: "video-quality-menu"

        Instantiator {
            model: Array.from(root.player.heights)
            onObjectAdded: (index, object) => qualities.insertItem(index, object)
            onObjectRemoved: (index, object) => qualities.removeItem(object)

            MenuItem {
                required property int modelData
                objectName: "video-quality-" + modelData
                text: modelData + "p"
                checkable: true
                checked: root.player.chosenHeight === modelData
                height: 48
                onTriggered: root.player.choose(modelData)
            }
        }
        MenuItem {
            objectName: "video-quality-auto"
            text: qsTr("Auto")
            checkable: true
            checked: root.player.chosenHeight < 0
            height: 48
            onTriggered: root.player.choose(-1)
        }
    }
}
