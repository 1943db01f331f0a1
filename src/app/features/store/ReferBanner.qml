import QtQuick
import Quorvel

// The Refer & earn banner under the coupons: a gift, the title and what a
// friend and the student get, on the aurora; a tap opens the programme.
Pressable {
    id: root

    required property string line

    objectName: "refer-banner"
    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Refer & earn") + ". " + line
    Accessible.onPressAction: tapped()
    Keys.onReturnPressed: tapped()
    Keys.onSpacePressed: tapped()

    Aurora {
        radius: Qv.cardRadius
        intensity: 0.7

        Item {
            implicitHeight: Math.max(texts.implicitHeight, 56) + 32

            Text {
                id: gift
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                text: "🎁"
                font.pixelSize: 30
                Accessible.ignored: true
            }
            Column {
                id: texts
                anchors.left: gift.right
                anchors.leftMargin: 14
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                QvText {
                    width: texts.width
                    text: qsTr("Refer & earn")
                    textStyle: Qv.TitleMedium
                    fontWeight: 800
                    color: "white"
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "refer-banner-line"
                    width: texts.width
                    text: root.line
                    color: Qt.rgba(1, 1, 1, 0.85)
                    Accessible.ignored: true
                }
            }
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                size: 24
                color: "white"
                Accessible.ignored: true
            }
        }
    }
}
