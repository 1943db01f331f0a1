import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The centred pill of the message list: a day, a system line, "Load earlier
// messages" or a note on an empty list. As wide as its text, at most as wide
// as it is given (then the text ends in an ellipsis), centred in that width;
// the list keeps the room around it.
Item {
    id: root

    required property string text
    // A glyph before the text ("info_outline", "history"); none when empty.
    property string icon: ""
    // Dark and bold (day separators) instead of grey.
    property bool emphasized: false
    // Shows a small spinner instead of reacting (an older page loads).
    property bool loading: false
    // Reacts to a click (the "Load earlier messages" pill).
    property bool clickable: false
    signal clicked

    readonly property bool acts: clickable && !loading
    readonly property real glyphRoom: loading || icon !== "" ? 16 + 6 : 0
    readonly property real labelWidth: Math.min(label.implicitWidth, Math.max(0, width - 2 * 12 - glyphRoom))

    implicitWidth: glyphRoom + label.implicitWidth + 2 * 12
    implicitHeight: pill.height
    activeFocusOnTab: acts
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.onPressAction: if (root.acts) root.clicked()
    Keys.onReturnPressed: if (root.acts) root.clicked()
    Keys.onEnterPressed: if (root.acts) root.clicked()
    Keys.onSpacePressed: if (root.acts) root.clicked()

    CardShadow {
        anchors.fill: pill
        radius: pill.radius
        strength: 0.5
    }
    Rectangle {
        id: pill

        anchors.centerIn: parent
        width: root.glyphRoom + root.labelWidth + 2 * 12
        height: Math.max(label.implicitHeight, 16) + 2 * 5
        radius: 9
        color: Qt.rgba(1, 1, 1, 0.94)
        border.width: root.activeFocus ? 2 : 0
        border.color: Qv.violet

        BusyIndicator {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            padding: 0
            Material.accent: ChatsLook.secondary
            visible: root.loading
            running: visible
        }
        Icon {
            x: 12 + (16 - 13) / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== "" && !root.loading
            name: root.icon
            size: 13
            color: ChatsLook.secondary
        }
        QvText {
            id: label

            x: 12 + root.glyphRoom
            anchors.verticalCenter: parent.verticalCenter
            width: root.labelWidth
            text: root.text
            textStyle: Qv.LabelMedium
            fontSize: 12
            fontWeight: root.emphasized ? Font.Bold : Font.Medium
            color: root.emphasized ? ChatsLook.ink : ChatsLook.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        TapHandler {
            enabled: root.acts
            onTapped: root.clicked()
        }
        HoverHandler {
            enabled: root.acts
            cursorShape: Qt.PointingHandCursor
        }
    }
}
