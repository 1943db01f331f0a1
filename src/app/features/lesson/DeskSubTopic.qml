import QtQuick
import Quorvel

// The desktop row of one sub-topic: its state dot, "number – title", and
// its kind with the length, or what the library's tile says of it ("Link",
// "Note", the page count). The current row is inert.
Rectangle {
    id: root

    required property string materialId
    required property string number
    required property string title
    required property string kind
    required property bool done
    required property bool current
    required property int watchedPercent
    required property int durationSeconds
    required property int pageCount

    signal tapped

    objectName: "subtopic-" + materialId
    implicitHeight: column.implicitHeight + 20
    color: current ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.07) : hover.hovered ? Qv.canvas : "transparent"
    activeFocusOnTab: !current
    Accessible.role: Accessible.Button
    Accessible.name: number + " – " + title
    Accessible.onPressAction: if (!current) tapped()
    Keys.onReturnPressed: if (!current) tapped()
    Keys.onSpacePressed: if (!current) tapped()

    HoverHandler {
        id: hover
        enabled: !root.current
    }
    TapHandler {
        enabled: !root.current
        onTapped: root.tapped()
    }
    DeskState {
        x: 16
        y: 12
        done: root.done
        progress: root.watchedPercent / 100
    }
    Column {
        id: column
        x: 46
        y: 10
        width: parent.width - x - 16
        spacing: 3
        QvText {
            width: parent.width
            text: root.number + " – " + root.title
            textStyle: Qv.BodyMedium
            color: root.current ? Qv.violet : Qv.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            spacing: 4
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.kind === "VIDEO" || root.kind === "YOUTUBE" ? "play_arrow"
                    : root.kind === "LINK" ? "link" : root.kind === "LIVE" ? "sensors"
                    : root.kind === "NOTE" ? "notes" : "description"
                size: 14
                color: Qv.muted
            }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.kind === "VIDEO" || root.kind === "YOUTUBE"
                    ? (root.durationSeconds >= 0 ? VideoKit.clock(root.durationSeconds * 1000) : qsTr("Video"))
                    : root.kind === "LIVE" ? qsTr("LIVE")
                    : MaterialTiles.subtitle(root.kind, root.pageCount, undefined, undefined, Kit.language)
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qv.deskLine
    }
}
