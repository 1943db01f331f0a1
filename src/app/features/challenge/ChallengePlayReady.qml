import QtQuick
import Quorvel

// "Get ready!": a bolt that springs up, the challenge's name and the one
// rule of the play.
Item {
    id: root

    required property string subtitle

    objectName: "challenge-ready"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 14

        Icon {
            id: bolt
            anchors.horizontalCenter: parent.horizontalCenter
            name: "bolt_rounded"
            size: 96
            color: Qv.amber
            scale: 0.4
            Component.onCompleted: grow.start()
            NumberAnimation {
                id: grow
                target: bolt
                property: "scale"
                from: Qv.reducedMotion ? 1 : 0.4
                to: 1
                duration: 700
                easing.type: Easing.OutElastic
            }
        }
        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: Qv.HeadlineMedium
            fontWeight: Font.Bold
            color: "white"
            text: qsTr("Get ready!")
            Accessible.role: Accessible.Heading
        }
        QvText {
            objectName: "challenge-ready-subtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            textStyle: Qv.BodyLarge
            color: Qt.rgba(1, 1, 1, 0.72)
            text: root.subtitle
        }
        Item {
            width: 1
            height: 10
        }
        Rectangle {
            objectName: "challenge-rule"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: rule.implicitHeight + 24
            radius: 14
            color: Qt.rgba(Qv.coral.r, Qv.coral.g, Qv.coral.b, 0.22)
            Row {
                id: rule
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 10
                Icon {
                    name: "lock_clock"
                    size: 22
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                QvText {
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    color: "white"
                    textStyle: Qv.BodyMedium
                    lineHeight: 1
                    text: qsTr("Don't leave the app — leaving ends your challenge.")
                }
            }
        }
    }
}
