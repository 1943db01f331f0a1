import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One banner: its picture over the whole box (the page colour while it
// loads, the brand gradient when it cannot), and, when it has words, a dark
// shade along the bottom with the title, the body and the button text.
Item {
    id: root

    required property homeBannerRow banner
    readonly property bool hasWords: banner.title !== "" || banner.body !== "" || banner.buttonText !== ""

    Rectangle {
        id: shadow
        anchors.fill: parent
        radius: 18
        color: "white"
        layer.enabled: true
        layer.effect: DropShadow {
            verticalOffset: 8
            radius: 18
            samples: 37
            color: Qt.rgba(Qv.navy.r, Qv.navy.g, Qv.navy.b, 0.18)
        }
    }
    Item {
        id: face
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: face.width
                height: face.height
                radius: 18
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Qv.canvas
            gradient: picture.status === Image.Error ? brand : null
            Gradient {
                id: brand
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qv.violet }
                GradientStop { position: 1; color: Qv.teal }
            }
        }
        Image {
            id: picture
            anchors.fill: parent
            source: root.banner.imageUrl
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
            Accessible.ignored: true
        }
        Rectangle {
            visible: root.hasWords
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: words.implicitHeight + 40
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.75) }
            }
            Column {
                id: words
                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: parent.width - 32
                spacing: 2
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: root.banner.title
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.TitleMedium, 0, 800)
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: root.banner.body
                    textFormat: Text.PlainText
                    font: Qv.font(Qv.BodySmall)
                    color: Qt.rgba(1, 1, 1, 0.9)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Item {
                    visible: root.banner.buttonText !== ""
                    width: 1
                    height: 6
                }
                Rectangle {
                    visible: root.banner.buttonText !== ""
                    width: pillText.implicitWidth + 20
                    height: pillText.implicitHeight + 8
                    radius: 10
                    color: "white"
                    Text {
                        id: pillText
                        anchors.centerIn: parent
                        text: root.banner.buttonText
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.LabelMedium, 0, 800)
                        color: Qv.navy
                    }
                }
            }
        }
    }
}
