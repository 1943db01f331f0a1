import QtQuick
import Quorvel

// The play's score in a pill with a star; a new score counts up from the
// one shown (not the first).
Rectangle {
    id: root

    required property int score
    property real shown: score

    objectName: "challenge-score-pill"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 36
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.14)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Score %1").arg(root.score)

    Behavior on shown {
        enabled: !Qv.reducedMotion
        NumberAnimation {
            duration: 600
            easing.type: Easing.OutCubic
        }
    }
    Component.onCompleted: shown = Qt.binding(() => root.score)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            name: "star_rounded"
            size: 18
            color: Qv.amber
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            textStyle: Qv.TitleSmall
            fontWeight: Font.ExtraBold
            wrapMode: Text.NoWrap
            text: Math.round(root.shown)
            Accessible.ignored: true
        }
    }
}
