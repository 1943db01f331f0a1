import QtQuick
import Quorvel

// The gold card of a prize won in the last seven days: the prize's icon,
// "🏆 You won #N!" over the challenge's name, and a chevron. A tap says
// `tapped` (the rewards open).
Item {
    id: root

    property real radius: 18
    property string icon
    property string text
    property string challengeName
    signal tapped

    objectName: "winner-card"
    implicitHeight: row.implicitHeight + 28
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: root.challengeName
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.tapped()

        Item {
            CardShadow {
                anchors.fill: parent
                radius: root.radius
                strength: 1.4
            }
            Rectangle {
                anchors.fill: parent
                radius: root.radius
                border.width: root.activeFocus ? 2 : 0
                border.color: Qv.navy
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: ChallengeLook.gold }
                    GradientStop { position: 1; color: ChallengeLook.goldLight }
                }
            }
            Item {
                id: row
                x: 16
                y: 14
                width: parent.width - 32
                implicitHeight: Math.max(prizeIcon.implicitHeight, texts.implicitHeight)

                Text {
                    id: prizeIcon
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.icon
                    textFormat: Text.PlainText
                    font.pixelSize: 34
                    Accessible.ignored: true
                }
                Column {
                    id: texts
                    anchors.left: prizeIcon.right
                    anchors.leftMargin: 12
                    anchors.right: chevron.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    QvText {
                        objectName: "winner-card-title"
                        width: texts.width
                        text: root.text
                        textStyle: Qv.TitleMedium
                        fontWeight: 800
                        color: Qv.navy
                        Accessible.ignored: true
                    }
                    QvText {
                        width: texts.width
                        text: root.challengeName
                        textStyle: Qv.BodySmall
                        color: Qv.navy
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                }
                Icon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    size: 22
                    color: Qv.navy
                }
            }
        }
    }
}
