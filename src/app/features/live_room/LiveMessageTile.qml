import QtQuick
import QtQuick.Layouts
import Quorvel

// One message of the live chat: the sender's avatar, the name in its colour
// with the teacher, doubt and answered chips, and the text. The student's own
// message sits on a soft box. Serves the chat list, the pinned strip and the
// full-screen floating messages.
Item {
    id: root

    property liveMessage message
    property bool dark: false
    // Without margins (the pinned strip).
    property bool padded: true

    readonly property color nameColor: message.staff ? LiveChatHelpers.violet
                                                     : LiveChatHelpers.nameColor(message.name)
    readonly property real margin: padded ? 6 : 0

    objectName: message.mine ? "live-mine" : "live-message"
    implicitWidth: row.implicitWidth + 2 * margin + (message.mine ? 16 : 0)
    implicitHeight: row.implicitHeight + 2 * margin + (message.mine ? 12 : 0)
    Accessible.role: Accessible.StaticText
    Accessible.name: message.name + ": " + message.text

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.margin
        visible: root.message.mine
        radius: 10
        color: root.dark ? Qt.rgba(1, 1, 1, 0.10)
                         : Qt.rgba(LiveChatHelpers.mine.r, LiveChatHelpers.mine.g, LiveChatHelpers.mine.b, 0.6)
    }

    RowLayout {
        id: row
        x: root.margin + (root.message.mine ? 8 : 0)
        y: root.margin + (root.message.mine ? 6 : 0)
        width: root.width - 2 * x
        spacing: 8

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 26
            implicitHeight: 26
            radius: 13
            color: root.message.staff ? LiveChatHelpers.violet
                                      : Qt.rgba(root.nameColor.r, root.nameColor.g, root.nameColor.b, 0.18)
            QvText {
                anchors.centerIn: parent
                text: LiveChatHelpers.initials(root.message.name)
                textStyle: Qv.LabelSmall
                fontSize: 10
                fontWeight: Font.Black
                wrapMode: Text.NoWrap
                color: root.message.staff || root.dark ? "white" : root.nameColor
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Flow {
                Layout.fillWidth: true
                spacing: 6

                QvText {
                    text: root.message.name
                    textStyle: Qv.LabelMedium
                    fontWeight: Font.Bold
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, parent.width)
                    color: !root.dark ? root.nameColor
                           : root.message.staff ? LiveChatHelpers.aqua : Qt.rgba(1, 1, 1, 0.7)
                    Accessible.ignored: true
                }
                LiveChip {
                    objectName: "live-teacher-badge"
                    visible: root.message.staff
                    text: qsTr("Teacher")
                    tint: LiveChatHelpers.violet
                    solid: true
                }
                LiveChip {
                    objectName: "live-doubt-chip"
                    visible: root.message.doubt
                    text: "?"
                    tint: LiveChatHelpers.amber
                    solid: true
                    darkInk: true
                }
                LiveChip {
                    objectName: "live-answered-chip"
                    visible: root.message.doubt && root.message.answered
                    text: qsTr("Answered")
                    tint: LiveChatHelpers.answered
                }
            }
            QvText {
                objectName: "live-msg-text"
                Layout.fillWidth: true
                text: root.message.text
                textStyle: Qv.BodyMedium
                color: root.dark ? "white" : LiveChatHelpers.ink
                Accessible.ignored: true
            }
        }
    }
}
