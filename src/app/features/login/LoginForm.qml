import QtQuick
import QtQuick.Layouts
import Quorvel

// The current sign-in step and the error box under it. Both layouts show
// it; the controller holds every text typed, so changing the layout or the
// step loses nothing. A step slides in from the right as it is shown.
Item {
    id: root

    required property LoginController controller
    property bool wide: false
    signal pickCountry

    readonly property int step: controller.step

    implicitHeight: content.implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
    }

    onStepChanged: enter.restart()

    ColumnLayout {
        id: content
        width: root.width
        spacing: 16

        Item {
            id: stepBox
            Layout.fillWidth: true
            implicitHeight: stepLoader.implicitHeight

            Loader {
                id: stepLoader
                width: parent.width
                onLoaded: {
                    if (root.step === LoginController.Code)
                        (item as CodeStep).focusCode();
                }
                sourceComponent: root.step === LoginController.Coaching ? coachingStep
                    : root.step === LoginController.Phone ? phoneStep : codeStep
            }

            ParallelAnimation {
                id: enter
                NumberAnimation {
                    target: stepBox
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 320
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: stepLoader
                    property: "x"
                    from: stepBox.width * 0.06
                    to: 0
                    duration: 320
                    easing.type: Easing.OutCubic
                }
            }
        }

        LoginErrorBox {
            Layout.fillWidth: true
            error: root.controller.error
        }
    }

    Component {
        id: coachingStep
        CoachingStep {
            controller: root.controller
            wide: root.wide
        }
    }
    Component {
        id: phoneStep
        PhoneStep {
            controller: root.controller
            wide: root.wide
            onPickCountry: root.pickCountry()
        }
    }
    Component {
        id: codeStep
        CodeStep {
            controller: root.controller
            wide: root.wide
        }
    }
}
