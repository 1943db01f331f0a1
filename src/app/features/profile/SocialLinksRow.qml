import QtQuick
import QtQuick.Controls
import Quorvel

// "Follow us" and the coaching's social links: on the desk one compact row
// of small square buttons, otherwise round coloured buttons in a centred
// wrap. Nothing at all while the links load, after a failure or when there
// are none.
Item {
    id: root

    property bool desk: false
    property real topPadding: 0

    objectName: "follow-us"
    visible: links.links.length > 0
    implicitHeight: visible ? topPadding + (desk ? compact.implicitHeight : wide.implicitHeight) : 0
    implicitWidth: desk ? compact.implicitWidth : 0

    SocialLinksController {
        id: links
    }

    Row {
        id: compact
        visible: root.desk
        y: root.topPadding
        spacing: 8

        DeskOverline {
            rightPadding: 4
            label: qsTr("Follow us")
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: root.desk ? links.links : []
            delegate: Rectangle {
                id: square
                required property socialLinkRow modelData
                required property int index

                objectName: "social-" + index
                width: 34
                height: 34
                radius: 6
                color: hover.hovered ? Qv.pressedFill : "white"
                border.width: activeFocus ? 2 : 1
                border.color: activeFocus ? Qv.violet : Qv.deskLine
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.onPressAction: links.open(index)
                Keys.onReturnPressed: links.open(index)
                Keys.onSpacePressed: links.open(index)
                ToolTip.visible: hover.hovered && modelData.name !== ""
                ToolTip.text: modelData.name
                ToolTip.delay: 500

                Text {
                    anchors.centerIn: parent
                    text: square.modelData.glyph
                    textFormat: Text.PlainText
                    font.family: square.modelData.brands ? links.brandsFamily : links.solidFamily
                    font.weight: square.modelData.brands ? Font.Normal : Font.Black
                    font.pixelSize: 15
                    color: Qv.muted
                    Accessible.ignored: true
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: links.open(square.index)
                }
            }
        }
    }

    Column {
        id: wide
        visible: !root.desk
        y: root.topPadding
        width: root.width
        spacing: 12

        QvText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Follow us")
            textStyle: Qv.TitleSmall
            color: Qv.muted
            Accessible.role: Accessible.Heading
        }
        Flow {
            id: flow
            // Centred: the lines are as wide as the buttons that fit.
            readonly property int perLine: Math.max(1, Math.floor((root.width - 40 + 18) / (64 + 18)))
            readonly property int count: root.desk ? 0 : links.links.length
            width: Math.min(count, perLine) * (64 + 18) - 18
            x: (root.width - width) / 2
            spacing: 18

            Repeater {
                model: root.desk ? [] : links.links
                delegate: SocialButton {
                    required property socialLinkRow modelData
                    required property int index
                    objectName: "social-" + index
                    link: modelData
                    brandsFamily: links.brandsFamily
                    solidFamily: links.solidFamily
                    onTapped: links.open(index)
                }
            }
        }
    }
}
