import QtQuick
import Quorvel

// The leaderboard's podium on the dark challenge gradient: second, first and
// third place side by side, aligned at their feet. A place without a row
// stays empty.
Item {
    id: root

    required property list<boardRow> places
    readonly property real radius: Adaptive.desktopLayout ? 10 : 24

    objectName: "board-podium"
    visible: places.length > 0
    implicitHeight: visible ? steps.height + 36 : 0
    Accessible.role: Accessible.List

    ChallengeGradient {
        anchors.fill: parent
        radius: root.radius
    }
    Row {
        id: steps
        x: 12
        y: 24
        width: root.width - 24

        Repeater {
            model: root.places
            delegate: Item {
                id: place
                required property boardRow modelData
                width: steps.width / 3
                // As tall as the first place (the largest avatar, the
                // highest block), so that the three stand on one line.
                height: column.implicitHeight - ring.avatarSize - place.modelData.stepHeight + 60 + 100

                Column {
                    id: column
                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: 4
                    visible: place.modelData.present
                    objectName: place.modelData.key
                    Accessible.role: Accessible.ListItem
                    Accessible.name: "#" + place.modelData.rank + " " + place.modelData.label
                    Accessible.description: place.modelData.points

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: place.modelData.medal
                        textFormat: Text.PlainText
                        font.pixelSize: 26
                        Accessible.ignored: true
                    }
                    Rectangle {
                        id: ring
                        readonly property real avatarSize: place.modelData.rank === 1 ? 60 : 50
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: avatarSize + 8
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: place.modelData.isMe ? Qv.mint : Qt.rgba(1, 1, 1, 0.54)

                        PhotoAvatar {
                            anchors.centerIn: parent
                            name: place.modelData.name
                            photoUrl: place.modelData.photoUrl
                            size: parent.avatarSize
                            Accessible.ignored: true
                        }
                    }
                    // Centred, in the direction of its own words.
                    QvText {
                        x: 4
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        text: Bidi.joined(place.modelData.label)
                        textStyle: Qv.LabelLarge
                        color: "white"
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    QvText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: place.modelData.points
                        textStyle: Qv.LabelMedium
                        color: Qt.rgba(1, 1, 1, 0.8)
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    Item {
                        x: 6
                        width: parent.width - 12
                        height: place.modelData.stepHeight
                        clip: true

                        Rectangle {
                            width: parent.width
                            height: parent.height + 14
                            radius: 14
                            color: Qt.rgba(1, 1, 1, 0.14)
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 8
                            text: String(place.modelData.rank)
                            textFormat: Text.PlainText
                            font: Qv.fontWith(Qv.TitleLarge, 0, 900)
                            color: "white"
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
