import QtQuick
import QtQuick.Controls
import Quorvel

// The course corner: cards that lead to the course's tests, study plan,
// assignments, notes, resources, batch timetable and attendance, as far as
// the course has them. `oneColumn` stacks them as rows (the desktop's side
// column); otherwise they flow two to a line.
Item {
    id: root

    required property CourseScreenController controller
    property bool oneColumn: false

    function act(action, route) {
        if (action === "resources")
            resourcesSheet.open();
        else if (action === "timetable")
            timetableSheet.open();
        else
            root.controller.open(route);
    }

    implicitHeight: oneColumn ? rows.implicitHeight : cards.implicitHeight

    Flow {
        id: cards
        visible: !root.oneColumn
        x: 20
        width: parent.width - 40
        spacing: 12

        Repeater {
            model: root.oneColumn ? null : root.controller.cornerCards
            delegate: QvCard {
                id: card
                required property string key
                required property string icon
                required property color tone
                required property string title
                required property string subtitle
                required property string action
                required property string route

                objectName: key
                width: (cards.width - 12) / 2
                height: Math.max(112, implicitHeight)
                padding: 16
                tappable: true
                Accessible.name: title + ", " + subtitle
                onTapped: root.act(card.action, card.route)

                Column {
                    spacing: 8
                    IconBadge {
                        size: 38
                        icon: card.icon
                        tone: card.tone
                    }
                    QvText {
                        width: parent.width
                        text: card.title
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                    QvText {
                        width: parent.width
                        text: card.subtitle
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                }
            }
        }
    }

    Column {
        id: rows
        visible: root.oneColumn
        width: parent.width
        spacing: 12

        Repeater {
            model: root.oneColumn ? root.controller.cornerCards : null
            delegate: Rectangle {
                id: row
                required property string key
                required property string icon
                required property color tone
                required property string title
                required property string subtitle
                required property string action
                required property string route
                // The pale aqua of attendance reads poorly on a row: teal.
                readonly property color glyph: Qt.colorEqual(tone, Qv.mint) ? Qv.teal : tone

                objectName: key
                width: rows.width
                height: 64
                radius: 8
                color: area.pressed ? Qv.pressedFill : area.containsMouse ? Qv.canvas : "white"
                border.width: activeFocus ? 2 : 1
                border.color: activeFocus ? Qv.violet : Qv.deskLine
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: title + ", " + subtitle
                Accessible.onPressAction: root.act(row.action, row.route)
                Keys.onReturnPressed: root.act(row.action, row.route)
                Keys.onSpacePressed: root.act(row.action, row.route)
                Behavior on color {
                    ColorAnimation {
                        duration: 200
                    }
                }

                Rectangle {
                    id: square
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    radius: 10
                    color: Qt.rgba(row.glyph.r, row.glyph.g, row.glyph.b, 0.12)
                    Icon {
                        anchors.centerIn: parent
                        name: row.icon
                        size: 19
                        color: row.glyph
                    }
                }
                Column {
                    anchors.left: square.right
                    anchors.leftMargin: 12
                    anchors.right: openText.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        width: parent.width
                        text: row.title
                        textStyle: Qv.TitleSmall
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                    QvText {
                        width: parent.width
                        text: row.subtitle
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
                QvText {
                    id: openText
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Open")
                    textStyle: Qv.LabelLarge
                    color: Qv.violet
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.act(row.action, row.route)
                }
            }
        }
    }

    BottomSheet {
        id: resourcesSheet
        objectName: "resources-sheet"
        parent: Overlay.overlay

        contentItem: Column {
            spacing: 4
            SheetHandle {}
            Repeater {
                model: root.controller.resources
                delegate: Item {
                    id: resource
                    required property string materialId
                    required property string title
                    required property string kind

                    objectName: "resource-" + materialId
                    width: parent.width
                    height: 52
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.onPressAction: pick()
                    Keys.onReturnPressed: pick()

                    function pick() {
                        resourcesSheet.close();
                        root.controller.open(MaterialTiles.route(resource.materialId, root.controller.courseId));
                    }

                    Icon {
                        id: kindIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: resource.kind === "LINK" ? "link_rounded" : resource.kind === "NOTE" ? "notes_rounded" : "description_rounded"
                        size: 22
                        color: Qv.teal
                    }
                    QvText {
                        anchors.left: kindIcon.right
                        anchors.leftMargin: 14
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: resource.title
                        textStyle: Qv.BodyLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                    Icon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right_rounded"
                        size: 20
                        color: Qv.muted
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: resource.pick()
                    }
                }
            }
        }
    }

    BottomSheet {
        id: timetableSheet
        objectName: "timetable-sheet"
        parent: Overlay.overlay

        contentItem: Column {
            spacing: 10
            SheetHandle {}
            QvText {
                width: parent.width
                text: root.controller.timetableTitle
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                visible: root.controller.slots.length === 0
                text: qsTr("No timetable yet.")
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: root.controller.slots
                delegate: Row {
                    id: slot
                    required property slotRow modelData
                    width: parent.width
                    spacing: 12
                    QvText {
                        width: 110
                        text: slot.modelData.day
                        fontWeight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        width: 130
                        text: slot.modelData.time
                        wrapMode: Text.NoWrap
                    }
                    QvText {
                        width: parent.width - 264
                        text: slot.modelData.subject
                        color: Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
}
