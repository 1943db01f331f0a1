import QtQuick
import Quorvel

// One sub-topic of the lesson's topic: its number, title and state (a
// check when done, a small ring when current or started, else an empty
// circle). The current one is tinted with the course's tone and inert.
QvCard {
    id: root

    required property string materialId
    required property string number
    required property string title
    required property bool done
    required property bool current
    required property int watchedPercent
    property var tone

    objectName: "sub-" + materialId
    padding: 12
    radius: Qv.desktop ? 8 : 18
    color: current && tone ? tone.soft : "white"
    tappable: !current
    Accessible.name: number + " " + title

    Item {
        implicitHeight: Math.max(titleText.implicitHeight, 24)

        QvText {
            width: 64
            anchors.verticalCenter: parent.verticalCenter
            text: root.number
            textStyle: Qv.LabelLarge
            color: root.current && root.tone ? root.tone.deep : Qv.muted
        }
        QvText {
            id: titleText
            x: 64
            width: parent.width - x - 30
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: Qv.BodyMedium
            wrapMode: Text.Wrap
        }
        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            Icon {
                anchors.centerIn: parent
                visible: root.done
                name: "check_circle"
                size: 20
                color: Qv.success
            }
            ProgressRing {
                anchors.centerIn: parent
                visible: !root.done && (root.current || root.watchedPercent > 0)
                size: 18
                strokeWidth: 3
                value: root.watchedPercent > 0 ? root.watchedPercent / 100 : 0.08
                colors: root.tone ? [root.tone.accent, root.tone.accent] : [Qv.violet, Qv.teal]
            }
            Icon {
                anchors.centerIn: parent
                visible: !root.done && !root.current && root.watchedPercent <= 0
                name: "radio_button_unchecked"
                size: 20
                color: Qv.faint
            }
        }
    }
}
