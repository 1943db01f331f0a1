import QtQuick
import QtQuick.Layouts
import Quorvel

// One row of the Learn tab's desktop cards: a glyph tile (`glyph`) or a
// small muted icon, the title, an optional muted line under it, and at the
// right a muted text or a button. A tap on the row (or the button) says
// `tapped`; rows without `tappable` only show.
Rectangle {
    id: root

    required property string icon
    property color tone: Qv.violet
    property bool glyph: false
    required property string title
    property string subtitle
    property string trailing
    property string buttonText
    property bool buttonFilled: false
    property bool tappable: true
    signal tapped

    implicitHeight: Math.max(glyph ? 36 : 18, texts.implicitHeight) + (glyph ? 24 : 20)
    color: area.containsMouse && tappable ? Qv.canvas : "white"
    activeFocusOnTab: tappable && buttonText === ""
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: subtitle !== "" ? title + ", " + subtitle : trailing !== "" ? title + ", " + trailing : title
    Accessible.onPressAction: if (root.tappable) root.tapped()
    Keys.onReturnPressed: if (root.tappable) root.tapped()
    Keys.onSpacePressed: if (root.tappable) root.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tappable
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Qv.violet
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        DeskGlyph {
            visible: root.glyph
            icon: root.icon
            tone: root.tone
            size: 36
        }
        Icon {
            visible: !root.glyph
            name: root.icon
            size: 18
            color: Qv.muted
        }
        Column {
            id: texts
            Layout.fillWidth: true
            spacing: 2
            QvText {
                width: parent.width
                text: root.title
                textStyle: root.glyph ? Qv.TitleSmall : Qv.BodyMedium
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        QvText {
            visible: root.trailing !== ""
            Layout.maximumWidth: 240
            text: root.trailing
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        DeskButton {
            visible: root.buttonText !== ""
            text: root.buttonText
            filled: root.buttonFilled
            // What it acts on: the rows' buttons are alike.
            Accessible.description: root.title
            onClicked: root.tapped()
        }
    }
}
