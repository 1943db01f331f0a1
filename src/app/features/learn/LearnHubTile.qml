import QtQuick
import Quorvel

// One tile of the Learn hub: an icon badge, the title, a short line and an
// arrow, on a soft wash of its accent. A tap says `tapped`.
Pressable {
    id: root

    required property string icon
    required property string title
    required property string subtitle
    required property color accent

    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title + ". " + subtitle
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        implicitHeight: body.implicitHeight + 32
        radius: Qv.cardRadius
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? root.accent : Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.14)
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop {
                position: 0
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.06)
            }
        }

        Column {
            id: body
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 0

            IconBadge {
                icon: root.icon
                tone: root.accent
                background: "white"
                size: 46
            }
            Item {
                width: 1
                height: 12
            }
            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleMedium
                wrapMode: Text.Wrap
            }
            QvText {
                width: parent.width
                text: root.subtitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item {
                width: 1
                height: 8
            }
            Icon {
                name: "arrow_forward_rounded"
                size: 20
                color: root.accent
            }
        }
    }
}
