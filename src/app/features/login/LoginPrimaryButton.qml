import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Quorvel

// The one main action of a sign-in step: full width, the accent gradient,
// and a spinner in place of the label while `busy`.
Button {
    id: root

    property bool busy: false
    property bool wide: false
    property string iconName

    enabled: !busy
    implicitHeight: wide ? 46 : 56
    font: Qv.font(Qv.LabelLarge)
    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !root.busy
            width: Math.min(implicitWidth, root.availableWidth)

            Icon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 20
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: root.text
                font: root.font
                color: "white"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.min(implicitWidth, root.availableWidth - (root.iconName !== "" ? 28 : 0))
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 24
            height: 24
            running: root.busy
            visible: root.busy
        }
    }

    background: Rectangle {
        radius: Qv.controlRadius
        color: Qt.rgba(Qv.ink.r, Qv.ink.g, Qv.ink.b, 0.12)
        clip: true

        LinearGradient {
            anchors.fill: parent
            visible: root.enabled
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            source: Rectangle {
                width: root.width
                height: root.height
                radius: Qv.controlRadius
            }
            gradient: Gradient {
                GradientStop { position: 0; color: Qv.violet }
                GradientStop { position: 1; color: Qv.teal }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.enabled
            color: root.down ? Qt.rgba(0, 0, 0, 0.12) : root.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        }
    }
}
