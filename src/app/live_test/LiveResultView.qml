import QtQuick
import QtQuick.Shapes
import Quorvel

// The end of a live test over the whole window: the teacher's cancellation,
// or a drum roll and then the student's badge, rank and points, with Done.
Rectangle {
    id: root

    property LiveTestController controller
    signal doneRequested

    readonly property bool ended: !controller || controller.cancelled || !controller.hasFinished
    readonly property bool drumRoll: !ended && !controller.resultShown
    readonly property bool result: !ended && controller.resultShown
    readonly property string badge: controller && controller.hasFinished ? controller.finished.badge : ""

    objectName: "live-test-result"
    color: Qt.rgba(LiveTestLook.night.r, LiveTestLook.night.g, LiveTestLook.night.b, 0xf2 / 255)

    LiveTestViewModel {
        id: resultModel
        controller: root.controller
        language: Kit.language
    }

    // The page beneath takes no input while the result shows.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 28
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            y: Math.max(0, (parent.height - implicitHeight) / 2)
            spacing: 0

            Column {
                visible: root.ended
                width: parent.width
                spacing: 12

                Icon {
                    name: "stop_circle_rounded"
                    size: 52
                    color: LiveTestLook.teal
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                QvText {
                    objectName: "live-test-cancelled"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Your teacher ended this live test.")
                    textStyle: Qv.TitleMedium
                    color: "white"
                }
            }

            Column {
                id: drum
                objectName: "live-test-drumroll"
                visible: root.drumRoll
                width: parent.width
                spacing: 18

                property real t: 0

                NumberAnimation {
                    id: roll
                    target: drum
                    property: "t"
                    from: 0
                    to: 1
                    duration: 2600
                    easing.type: Easing.Linear
                }
                onVisibleChanged: if (visible && !Qv.reducedMotion) roll.restart()
                Component.onCompleted: if (visible && !Qv.reducedMotion) roll.restart()

                Text {
                    text: "🥁"
                    font.pixelSize: 64
                    anchors.horizontalCenter: parent.horizontalCenter
                    scale: 1 + 0.3 * drum.t
                    rotation: 0.12 * Math.sin(22 * Math.PI * drum.t) * 180 / Math.PI
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                QvText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("And your result is…")
                    textStyle: Qv.HeadlineSmall
                    fontWeight: 800
                    color: "white"
                }
            }

            Column {
                id: medalColumn
                objectName: "live-test-badge-" + root.badge
                visible: root.result
                width: parent.width
                spacing: 10
                transformOrigin: Item.Center
                scale: 1

                NumberAnimation {
                    id: grow
                    target: medalColumn
                    property: "scale"
                    from: 0.4
                    to: 1
                    duration: 650
                    easing.type: Easing.OutElastic
                }
                onVisibleChanged: if (visible && !Qv.reducedMotion) grow.restart()
                Component.onCompleted: if (visible && !Qv.reducedMotion) grow.restart()

                Item {
                    width: 140
                    height: 140
                    anchors.horizontalCenter: parent.horizontalCenter

                    // The glow: soft rings of the first colour fading out.
                    Repeater {
                        model: 5

                        Rectangle {
                            required property int index
                            readonly property real spread: 4 + index * 8

                            anchors.centerIn: parent
                            width: 140 + 2 * spread
                            height: width
                            radius: width / 2
                            color: "transparent"
                            border.width: 8
                            border.color: Qt.rgba(resultModel.badgeFirst.r, resultModel.badgeFirst.g,
                                                  resultModel.badgeFirst.b, 0.45 * (1 - index / 5) * 0.5)
                        }
                    }
                    Shape {
                        anchors.fill: parent

                        ShapePath {
                            strokeWidth: 0
                            strokeColor: "transparent"
                            fillGradient: RadialGradient {
                                centerX: 70
                                centerY: 70
                                centerRadius: 70
                                focalX: 70
                                focalY: 70
                                GradientStop { position: 0; color: resultModel.badgeFirst }
                                GradientStop { position: 1; color: resultModel.badgeSecond }
                            }
                            PathAngleArc {
                                centerX: 70
                                centerY: 70
                                radiusX: 70
                                radiusY: 70
                                startAngle: 0
                                sweepAngle: 360
                            }
                        }
                    }
                    Icon {
                        anchors.centerIn: parent
                        name: "emoji_events_rounded"
                        size: 72
                        color: "white"
                    }
                }
                QvText {
                    objectName: "live-test-badge-name"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: resultModel.badgeName
                    textStyle: Qv.HeadlineMedium
                    fontWeight: 800
                    color: resultModel.badgeFirst
                }
                QvText {
                    objectName: "live-test-rank"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: resultModel.rankLine
                    textStyle: Qv.TitleMedium
                    fontWeight: Font.Bold
                    color: "white"
                }
                QvText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: resultModel.pointsLine
                    textStyle: Qv.TitleSmall
                    color: LiveTestLook.teal
                }
                QvText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: resultModel.countsLine
                    textStyle: Qv.BodyMedium
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
            }

            Item { visible: done.visible; width: 1; height: 24 }
            QvButton {
                id: done
                objectName: "live-test-done"
                visible: root.ended || root.result
                text: qsTr("Done")
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: root.doneRequested()
            }
        }
    }

    LiveMuteButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 4
        anchors.rightMargin: 4
    }
}
