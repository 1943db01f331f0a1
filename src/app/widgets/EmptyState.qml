import QtQuick
import Quorvel

// What a list shows when it has nothing: a picture, a title, an optional
// explanation and an optional filled button. `compact` is the smaller form.
Item {
    id: root

    required property string art
    required property string title
    property string body
    property string actionLabel
    property bool compact: false
    signal actionTriggered

    readonly property real padY: compact ? 12 : 32

    implicitWidth: Math.max(column.implicitWidth, 200) + 64
    implicitHeight: column.implicitHeight + 2 * padY

    Column {
        id: column
        x: 32
        y: root.padY
        width: root.width - 64

        Illustration {
            objectName: "emptyStateArt"
            anchors.horizontalCenter: parent.horizontalCenter
            art: root.art
            size: root.compact ? 120 : 170
            width: size
            height: size
        }
        Item {
            width: 1
            height: 12
        }
        QvText {
            objectName: "emptyStateTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textStyle: Qv.TitleMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            visible: root.body !== ""
            width: 1
            height: 6
        }
        QvText {
            objectName: "emptyStateBody"
            visible: root.body !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.body
            textStyle: Qv.BodyMedium
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            visible: root.actionLabel !== ""
            width: 1
            height: 18
        }
        QvButton {
            objectName: "emptyStateAction"
            visible: root.actionLabel !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.actionLabel
            onClicked: root.actionTriggered()
        }
    }
}
