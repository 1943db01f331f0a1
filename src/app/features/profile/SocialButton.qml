import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One social link as a round button in the link's colour with its glyph
// (or a custom link's own picture) over its name.
Pressable {
    id: root

    required property socialLinkRow link
    required property string brandsFamily
    required property string solidFamily

    width: 64
    implicitHeight: 52 + 6 + name.implicitHeight + 14
    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: link.name
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Item {
        Rectangle {
            id: circle
            x: (parent.width - 52) / 2
            width: 52
            height: 52
            radius: 26
            color: root.link.colour
            border.width: root.activeFocus ? 2 : 0
            border.color: Qv.ink
            layer.enabled: true
            layer.effect: DropShadow {
                verticalOffset: 5
                radius: 12
                samples: 25
                color: Qt.rgba(root.link.colour.r, root.link.colour.g, root.link.colour.b, 0.35)
            }

            Text {
                anchors.centerIn: parent
                visible: !picture.ready
                text: root.link.glyph
                textFormat: Text.PlainText
                font.family: root.link.brands ? root.brandsFamily : root.solidFamily
                font.weight: root.link.brands ? Font.Normal : Font.Black
                font.pixelSize: 22
                color: "white"
                Accessible.ignored: true
            }
            NetPicture {
                id: picture
                anchors.fill: parent
                visible: root.link.picture !== "" && ready
                url: root.link.picture
                radius: 26
                color: "transparent"
            }
        }
        QvText {
            id: name
            y: 52 + 6
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.link.name
            textStyle: Qv.BodySmall
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}
