import QtQuick
import Quorvel

// One material (video, link, note, image or document): a badge of its kind,
// the title, a subtitle (the given one, else what the kind computes), for a
// partly watched video a bar of how much, and a chevron. `card` draws it as a
// white card, else as a plain row. A tap opens the material in the material
// screen, with the course it was opened from.
Item {
    id: root

    required property string materialId
    required property string title
    property string kind: "PDF"
    property real pageCount: 0
    // Undefined (or null) when the material has none.
    property var watchedPercent
    property var durationSeconds
    property string courseId
    property bool card: true
    // Shown in place of the computed subtitle when not empty.
    property string subtitle
    property Router router: StudentApp.router

    readonly property string shownSubtitle: subtitle !== ""
        ? subtitle
        : MaterialTiles.subtitle(kind, pageCount, watchedPercent, durationSeconds, Kit.language)
    readonly property bool barShown: MaterialTiles.showsBar(kind, watchedPercent)
    readonly property color tone: MaterialTiles.color(kind)

    function go() {
        root.router.push(MaterialTiles.route(root.materialId, root.courseId));
    }

    objectName: "material-" + materialId
    implicitHeight: form.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + shownSubtitle
    Accessible.onPressAction: root.go()
    Keys.onReturnPressed: root.go()
    Keys.onSpacePressed: root.go()

    Loader {
        id: form
        anchors.fill: parent
        sourceComponent: root.card ? cardForm : rowForm
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        radius: Qv.tileRadius
        border.width: 2
        border.color: Qv.violet
    }

    Component {
        id: cardForm

        QvCard {
            padding: 14
            leftPadding: 16
            radius: Qv.tileRadius
            tappable: true
            // The tile is the one control Tab and a screen reader meet: the
            // card inside only draws it and takes the pointer's taps.
            activeFocusOnTab: false
            Accessible.ignored: true
            onTapped: root.go()

            TileRow {}
        }
    }

    Component {
        id: rowForm

        Rectangle {
            implicitHeight: line.implicitHeight + 20
            radius: Qv.tileRadius
            color: area.pressed ? Qt.rgba(0, 0, 0, 0.06) : area.containsMouse ? Qt.rgba(0, 0, 0, 0.03) : "transparent"

            TileRow {
                id: line
                anchors.fill: parent
                anchors.margins: 10
                anchors.leftMargin: 12
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.go()
            }
        }
    }

    component TileRow: Item {
        implicitHeight: Math.max(42, column.implicitHeight)

        IconBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            size: 42
            icon: MaterialTiles.icon(root.kind)
            tone: root.tone
        }
        Column {
            id: column
            anchors.left: badge.right
            anchors.leftMargin: 14
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            QvText {
                objectName: "material-title"
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                fontWeight: 600
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            QvText {
                objectName: "material-subtitle"
                width: parent.width
                text: root.shownSubtitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
            Item {
                width: parent.width
                height: 8
                visible: root.barShown

                GradientBar {
                    objectName: "material-bar"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 4
                    value: (root.watchedPercent ?? 0) / 100
                    colors: [Qv.coral, Qv.amber]
                }
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 20
            color: Qv.muted
        }
    }
}
