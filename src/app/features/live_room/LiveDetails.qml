import QtQuick
import QtQuick.Controls
import Quorvel

// The details beside (or under) the live video: the class pills, its title,
// when it started or starts, the rating card once it has ended, and the
// "Audio only" switch.
Rectangle {
    id: root

    required property LiveScreenController live

    radius: 16
    color: "white"
    border.color: Qv.line

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 10

            Row {
                spacing: 8
                Pill {
                    label: qsTr("Live class")
                    icon: "sensors_rounded"
                    textColor: root.live.stage === "LIVE" ? Qv.danger : Qv.violet
                    small: false
                }
                Pill {
                    label: root.live.stage !== "" ? root.live.minutesText(Kit.language) : ""
                    textColor: Qv.muted
                    small: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            QvText {
                width: parent.width
                text: root.live.title
                textStyle: Qv.TitleMedium
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                objectName: "live-time"
                width: parent.width
                text: root.live.stage !== "" ? root.live.timeLine(Kit.language) : ""
                textStyle: Qv.BodyMedium
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Once the class has ended the student can rate it, as a lesson;
            // nothing was watched here to send first.
            Loader {
                width: parent.width
                active: root.live.stage === "ENDED" && root.live.materialId !== ""
                visible: active && implicitHeight > 0
                sourceComponent: LessonRatingCard {
                    materialId: root.live.materialId
                    topInset: 16
                }
            }
            Item {
                width: parent.width
                height: audio.implicitHeight
                visible: root.live.audioSwitchShown
                Icon {
                    id: phones
                    anchors.verticalCenter: parent.verticalCenter
                    name: "headphones_rounded"
                    color: Qv.violet
                }
                Column {
                    anchors.left: phones.right
                    anchors.leftMargin: 12
                    anchors.right: audio.left
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        width: parent.width
                        text: qsTr("Audio only")
                        textStyle: Qv.BodyLarge
                    }
                    QvText {
                        width: parent.width
                        text: qsTr("Saves data on a weak network")
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Switch {
                    id: audio
                    objectName: "live-audio-only"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.live.audioOnly
                    onToggled: root.live.audioOnly = checked
                    Accessible.name: qsTr("Audio only")
                }
            }
        }
    }
}
