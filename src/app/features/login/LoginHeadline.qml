import QtQuick
import Quorvel

// The sign-in screen's headline, which cross-fades when its text changes.
Item {
    id: root

    property string text
    property font font
    property color color: "white"
    property int horizontalAlignment: Text.AlignLeft
    property string shownText: text

    implicitHeight: label.implicitHeight

    onTextChanged: fade.restart()

    function showText() {
        shownText = text;
    }

    SequentialAnimation {
        id: fade
        NumberAnimation { target: label; property: "opacity"; to: 0; duration: 160 }
        ScriptAction { script: root.showText() }
        NumberAnimation { target: label; property: "opacity"; to: 1; duration: 160 }
    }

    QvText {
        id: label
        objectName: "login-headline"
        width: parent.width
        text: root.shownText
        font: root.font
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
