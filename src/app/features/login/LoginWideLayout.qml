import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The sign-in screen on a wide window: the brand panel beside a card that
// holds the form.
RowLayout {
    id: root

    required property LoginController controller
    signal pickCountry

    spacing: 0

    LoginBrandPanel {
        Layout.fillHeight: true
        Layout.preferredWidth: Math.max(380, Math.min(520, root.width * 0.38))
        controller: root.controller
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Qv.canvas

        Flickable {
            id: cardFlick
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, card.height + 64)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: card
                objectName: "login-card"
                width: Math.min(420, cardFlick.width - 48)
                height: cardColumn.implicitHeight + 64
                x: (cardFlick.width - width) / 2
                y: Math.max(32, (cardFlick.height - height) / 2)
                radius: 10
                color: "white"
                border.width: 1
                border.color: Qv.deskLine

                ColumnLayout {
                    id: cardColumn
                    x: 32
                    y: 32
                    width: parent.width - 64
                    spacing: 20

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 32

                        RoundButton {
                            id: back
                            objectName: "login-back"
                            visible: root.controller.canGoBack
                            width: 32
                            height: 32
                            padding: 0
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: qsTr("Back")
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Back")
                            ToolTip.delay: 500
                            onClicked: root.controller.back()
                            contentItem: Icon {
                                name: "arrow_back"
                                size: 18
                                color: Qv.ink
                            }
                            background: Rectangle {
                                radius: 16
                                color: back.hovered ? Qv.canvas : "white"
                                border.width: 1
                                border.color: Qv.deskLine
                            }
                        }
                        LoginStepDots {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            step: root.controller.step
                        }
                    }

                    LoginForm {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        controller: root.controller
                        wide: true
                        onPickCountry: root.pickCountry()
                    }
                }
            }
        }
    }
}
