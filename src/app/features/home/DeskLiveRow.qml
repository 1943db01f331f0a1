import QtQuick
import Quorvel

// One live class in the desktop pane: a coral stripe and "LIVE" while on
// air, else a violet stripe and when it starts; the title, its courses and
// "Join class".
Item {
    id: root

    required property string materialId
    required property string title
    required property string stage
    required property date startsAt
    required property string courses
    required property TodayController controller
    property real topInset: 0
    readonly property bool onAir: stage === "LIVE"

    implicitHeight: card.implicitHeight + topInset

    DeskCard {
        id: card
        objectName: "live-card-" + root.materialId
        y: root.topInset
        width: root.width
        padding: 16
        accent: root.onAir ? Qv.coral : Qv.violet

        Item {
            implicitHeight: Math.max(info.implicitHeight, join.implicitHeight)

            Column {
                id: info
                anchors.left: parent.left
                anchors.right: join.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Pill {
                    small: true
                    icon: "sensors"
                    label: {
                        Kit.language;
                        return root.onAir ? qsTr("LIVE") : root.controller.liveWhen(root.startsAt, Kit.language);
                    }
                    textColor: root.onAir ? "white" : Qv.violet
                    background: root.onAir ? Qv.coral : Qv.violetSoft
                }
                QvText {
                    width: parent.width
                    text: root.title
                    textStyle: Qv.TitleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                QvText {
                    width: parent.width
                    text: root.courses
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            DeskButton {
                id: join
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                filled: true
                text: qsTr("Join class")
                // Which class it joins: the rows' buttons are alike.
                Accessible.description: root.title
                onClicked: root.controller.openLive(root.materialId)
            }
        }
    }
}
