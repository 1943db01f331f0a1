import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One short in the Today strip, 100 wide: a warm ring while it is new (grey
// once watched), its poster, a dot for new, the caption and a play mark. A
// tap says `open` with the short's route.
Pressable {
    id: root

    required property string shortId
    required property string caption
    required property string posterUrl
    required property bool watched
    required property string path
    signal open(string path)

    readonly property real innerRadius: Qv.desktop ? 8 : 18
    readonly property real ring: 2.5

    objectName: "home-short-" + shortId
    width: 100
    tappable: true
    activeFocusOnTab: true
    onTapped: root.open(root.path)
    Keys.onReturnPressed: root.open(root.path)
    Keys.onSpacePressed: root.open(root.path)
    Accessible.role: Accessible.Button
    Accessible.name: caption !== "" ? caption : qsTr("Shorts")
    Accessible.description: watched ? "" : qsTr("New short")
    Accessible.onPressAction: root.open(root.path)

    Rectangle {
        anchors.fill: parent
        radius: root.innerRadius + 3
        gradient: root.watched ? null : warm
        color: Qv.line

        Gradient {
            id: warm
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Qv.coral }
            GradientStop { position: 1; color: Qv.amber }
        }

        Item {
            id: face
            anchors.fill: parent
            anchors.margins: root.ring
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: face.width
                    height: face.height
                    radius: root.innerRadius
                }
            }

            Rectangle {
                anchors.fill: parent
                color: Qv.navy
            }
            BackendAddress {
                id: poster
                path: root.posterUrl
            }
            CoursePicture {
                anchors.fill: parent
                url: String(poster.address)
            }
            PictureScrim {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.height / 2
                topOpacity: 0
                bottomOpacity: 0.75
            }
            Rectangle {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 17
                color: Qt.rgba(1, 1, 1, 0.25)
                Icon {
                    anchors.centerIn: parent
                    name: "play_arrow"
                    size: 24
                    color: "white"
                }
            }
            BidiText {
                x: 8
                width: parent.width - 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                visible: root.caption !== ""
                text: root.caption
                maxLines: 2
                textStyle: Qv.LabelSmall
                color: "white"
                Accessible.ignored: true
            }
        }
        Rectangle {
            objectName: "home-short-new-" + root.shortId
            visible: !root.watched
            x: parent.width - width - 6
            y: 6
            width: 10
            height: 10
            radius: 5
            color: Qv.coral
            border.color: "white"
            border.width: 1.5
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("New short")
        }
    }
}
