import QtQuick
import Quorvel

// The server's verdict on the last answer: the headline with the points won,
// then the speed bonus and the streak's multiplier; it pops in.
Item {
    id: root

    required property bool correct
    required property string headline
    required property int points
    required property string detail

    objectName: "challenge-verdict"
    implicitHeight: 56
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.headline + (root.points > 0 ? " +" + root.points : "")
                     + (root.detail !== "" ? ". " + root.detail : "")

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        scale: Qv.reducedMotion ? 1 : 0.6
        Component.onCompleted: scale = 1
        Behavior on scale {
            NumberAnimation {
                duration: 500
                easing.type: Easing.OutElastic
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            QvText {
                objectName: "challenge-verdict-headline"
                color: root.correct ? Qv.mint : Qv.coral
                textStyle: Qv.TitleLarge
                fontWeight: Font.ExtraBold
                wrapMode: Text.NoWrap
                text: root.headline
                Accessible.ignored: true
            }
            QvText {
                visible: root.points > 0
                color: Qv.amber
                textStyle: Qv.TitleLarge
                fontWeight: Font.ExtraBold
                wrapMode: Text.NoWrap
                text: "+" + root.points
                Accessible.ignored: true
            }
        }
        QvText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.detail !== ""
            color: Qt.rgba(1, 1, 1, 0.72)
            textStyle: Qv.BodySmall
            wrapMode: Text.NoWrap
            text: root.detail
            Accessible.ignored: true
        }
    }
}
