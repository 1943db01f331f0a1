import QtQuick
import Quorvel

// One banner: its picture over the whole box (the page colour while it
// loads, the brand gradient when it cannot), and, when it has words, a dark
// shade along the bottom with the title, the body and the button text.
Item {
    id: root

    required property homeBannerRow banner
    readonly property bool hasWords: banner.title !== "" || banner.body !== "" || banner.buttonText !== ""
    // What the banner lies on (the page's canvas): its rounded corners are
    // drawn in it.
    property color backdrop: Qv.canvas

    // The banner is drawn square; its corners and shadow go over it. A mask
    // and a drop shadow effect would draw it and its shadow off screen
    // first, four textures of the banner's size and two shaders of their
    // own, which the software renderer pays for in memory and time.
    Item {
        id: face
        anchors.fill: parent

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
            // Decoded at the size it is shown at, not at the picture's own
            // (made for a phone's full width): the decoded picture and its
            // texture, both in the program's own memory under the software
            // renderer, shrink to a third. It waits for its size, which
            // would otherwise load the picture twice.
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
            source: width > 0 && height > 0 ? root.banner.imageUrl : ""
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

    // The rounded corners: a ring in the backdrop's colour whose inner edge
    // is the banner's outline (wide enough to cover a square corner).
    Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: 18 + 8
        color: "transparent"
        border.width: 8
        border.color: root.backdrop
    }
    // The drop shadow: 18 px of Gaussian blur (a deviation of 5.7 px, a CSS
    // blur of 11.4), around the banner only, as the banner covers the rest.
    BoxShadow {
        anchors.fill: parent
        radius: 18
        blur: 11.4
        offsetY: 8
        color: Qt.rgba(Qv.navy.r, Qv.navy.g, Qv.navy.b, 0.18)
        knockout: true
    }
}
