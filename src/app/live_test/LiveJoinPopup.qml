import QtQuick
import Quorvel

// The invitation to a live test: a card over the dimmed window, which takes
// every input while it shows. "Later" puts the invitation away, "Join" joins.
Rectangle {
    id: root

    property LiveTestController controller

    color: Qt.rgba(0, 0, 0, 0.6)

    // Taps, wheels and hovers on the dimmed window go nowhere.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "live-test-invite"
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 380)
        height: column.implicitHeight
        radius: 10
        color: "white"
        clip: true

        Column {
            id: column
            width: parent.width

            Item {
                id: head
                width: parent.width
                height: headColumn.implicitHeight + 40
                clip: true

                // The head's diagonal shade, top left to bottom right.
                Rectangle {
                    readonly property real diagonal: Math.sqrt(head.width * head.width + head.height * head.height)
                    anchors.centerIn: parent
                    width: diagonal
                    height: diagonal
                    rotation: Math.atan2(head.height, head.width) * 180 / Math.PI
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0
                            color: LiveTestLook.violet
                        }
                        GradientStop {
                            position: 1
                            color: LiveTestLook.ocean
                        }
                    }
                }
                Column {
                    id: headColumn
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 10

                    LiveTag {
                        text: qsTr("Live test")
                    }
                    QvText {
                        width: parent.width
                        text: root.controller ? root.controller.inviteTitle : ""
                        font: Qv.fontWith(Qv.TitleLarge, 22, Font.Bold)
                        color: "white"
                    }
                    QvText {
                        width: parent.width
                        text: root.controller ? LiveTestLayerHelpers.facts(root.controller.inviteQuestionCount, root.controller.inviteSecondsPerQuestion, Kit.language) : ""
                        textStyle: Qv.BodyMedium
                        color: Qt.rgba(1, 1, 1, 0.85)
                    }
                }
            }
            Row {
                id: buttons
                x: 16
                width: parent.width - 32
                topPadding: 14
                bottomPadding: 14
                spacing: 12

                QvButton {
                    objectName: "live-test-later"
                    width: (buttons.width - buttons.spacing) / 3
                    height: join.height
                    kind: "text"
                    text: qsTr("Later")
                    onClicked: root.controller.dismissInvite()
                }
                QvButton {
                    id: join
                    objectName: "live-test-join"
                    width: (buttons.width - buttons.spacing) * 2 / 3
                    iconName: "bolt_rounded"
                    text: qsTr("Join")
                    onClicked: root.controller.accept()
                }
            }
        }
    }
}
