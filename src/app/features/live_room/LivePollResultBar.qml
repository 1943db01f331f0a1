import QtQuick
import Quorvel

// One option of a closed poll with its result: the text, its percent and a
// bar filled to it; the student's own choice is marked and takes the accent.
Item {
    id: root

    required property livePollOption option
    property bool mine: false
    property bool dark: false
    readonly property int percent: LiveRoomCardHelpers.pollPercent(option.percentShown)
    readonly property color accent: dark ? Qv.mint : Qv.violet
    readonly property color ink: dark ? "white" : Qv.ink

    objectName: "live-poll-result-" + option.id
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: (mine ? qsTr("Your choice") + ": " : "") + option.text + " " + percent + "%"

    Column {
        id: column
        width: parent.width
        spacing: 4

        Row {
            width: parent.width
            spacing: 6

            Icon {
                id: mark
                visible: root.mine
                name: "check_circle"
                size: 16
                color: root.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                width: parent.width - (mark.visible ? mark.width + 6 : 0) - share.width - 6
                text: root.option.text
                textStyle: Qv.BodyMedium
                fontWeight: root.mine ? Font.Bold : Font.Normal
                color: root.ink
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            QvText {
                id: share
                objectName: "live-poll-percent-" + root.option.id
                text: root.percent + "%"
                textStyle: Qv.BodyMedium
                fontWeight: Font.Bold
                color: root.ink
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            id: track
            width: parent.width
            height: 6
            radius: 3
            color: root.dark ? Qt.rgba(1, 1, 1, 0.12) : Qv.line

            Rectangle {
                objectName: "live-poll-fill-" + root.option.id
                width: track.width * root.percent / 100
                height: parent.height
                radius: 3
                color: root.mine ? root.accent : root.dark ? Qt.rgba(1, 1, 1, 0.54) : Qv.faint
            }
        }
    }
}
