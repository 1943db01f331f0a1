import QtQuick
import QtQuick.Layouts
import Quorvel

// The sign-in screen on a narrow window: the brand and the headline on the
// aurora, the form on a white panel along the window's lower edge.
Aurora {
    id: root

    required property LoginController controller
    signal pickCountry

    intensity: 1

    Flickable {
        id: flick
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: flick.width
            height: Math.max(flick.height, implicitHeight)
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.preferredHeight: 44

                GlassButton {
                    objectName: "login-back"
                    visible: root.controller.canGoBack
                    icon: "arrow_back"
                    tooltip: qsTr("Back")
                    onTapped: root.controller.back()
                }
                Item {
                    Layout.fillWidth: true
                }
                LoginStepDots {
                    dark: true
                    step: root.controller.step
                }
            }

            Item {
                Layout.fillHeight: true
            }

            Item {
                objectName: "brand-mark"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200

                Image {
                    anchors.fill: parent
                    source: root.controller.markSource
                    visible: status === Image.Ready
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }

            QvText {
                Layout.alignment: Qt.AlignHCenter
                text: root.controller.brandName
                textStyle: Qv.LabelMedium
                fontLetterSpacing: 3
                color: Qt.rgba(1, 1, 1, 0.75)
            }

            LoginHeadline {
                Layout.fillWidth: true
                Layout.margins: 24
                horizontalAlignment: Text.AlignHCenter
                font: Qv.fontWith(Qv.HeadlineMedium, 0, Font.Bold)
                text: root.controller.headlineLabel !== "" ? root.controller.headlineLabel : qsTr("Your coaching,\nin your pocket.")
            }

            Item {
                Layout.fillHeight: true
            }

            // The form's panel, rounded at the top, on the window's lower edge.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: form.implicitHeight + 56
                radius: 28
                color: "white"

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                LoginForm {
                    id: form
                    x: 24
                    y: 28
                    width: parent.width - 48
                    height: implicitHeight
                    controller: root.controller
                    wide: false
                    onPickCountry: root.pickCountry()
                }
            }
        }
    }
}
