import QtQuick
import QtQuick.Controls
import Quorvel

// The trophies and badges the student won, as a scrolling row of gold
// tiles: the prize's icon and place over its name. Takes no room without
// any.
ListView {
    id: root

    required property list<badgeTile> badges

    objectName: "badge-strip"
    visible: badges.length > 0
    implicitHeight: visible ? 92 : 0
    height: implicitHeight
    orientation: ListView.Horizontal
    spacing: 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: badges
    Accessible.role: Accessible.List
    ScrollBar.horizontal: ScrollBar {
        policy: root.contentWidth > root.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    delegate: Rectangle {
        id: tile
        required property badgeTile modelData
        objectName: "badge-" + modelData.rewardId
        width: 120
        height: 92
        radius: Adaptive.desktopLayout ? 8 : 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ChallengeLook.gold }
            GradientStop { position: 1; color: ChallengeLook.goldLight }
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.title + ", " + modelData.caption

        Text {
            x: 12
            y: 10
            width: parent.width - 24
            text: tile.modelData.title
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.TitleMedium, 0, 900)
            color: ChallengeLook.navy
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Text {
            x: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: parent.width - 24
            text: tile.modelData.caption
            textFormat: Text.PlainText
            font: Qv.font(Qv.LabelMedium)
            color: ChallengeLook.navy
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
