import QtQuick
import QtQuick.Controls
import Quorvel

// The lesson in the desktop layout: the top bar with the breadcrumbs and the
// "More" menu; the main column with the video, the title row with the react
// buttons and "Add note", and the rating card; the side panel with the tabs
// "Sub-topics", "Notes" and "Comments".
Rectangle {
    id: root

    required property LessonViewController view
    required property LessonNotesController notes
    property string posterUrl
    property string watermark
    property int sideTab: 0
    required property Item sheetHost
    readonly property var ratingCard: body.ratingCard

    signal noteRequested
    signal editNoteRequested(string noteId, int at, string title, string body)
    signal renewRequested
    signal rateChosen

    objectName: "lesson-desk"
    color: Qv.canvas

    DeskTopBar {
        id: bar
        width: parent.width
        crumbs: root.view.crumbs
        trailing: root.view.ratingEnabled ? menuComponent : null
    }
    Component {
        id: menuComponent
        LessonMenu {
            iconColor: Qv.ink
            rated: root.view.rated
            onRateChosen: root.rateChosen()
        }
    }

    Flickable {
        id: main
        objectName: "lesson-main"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: side.left
        anchors.bottom: parent.bottom
        contentHeight: mainColumn.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: mainColumn
            x: 24
            y: 24
            width: main.width - 48
            spacing: 16

            Rectangle {
                width: parent.width
                height: Math.min(width * 9 / 16, main.height * 0.7)
                radius: 8
                color: Qv.videoGround
                clip: true
                LessonVideoArea {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height * 16 / 9)
                    height: width * 9 / 16
                    view: root.view
                    notes: root.notes
                    posterUrl: root.posterUrl
                    watermark: root.watermark
                    onRenewRequested: root.renewRequested()
                }
            }
            NoteTimeline {
                visible: root.view.isYoutube && root.notes.marks.length > 0
                width: parent.width
                notes: root.notes
                position: root.view.progress.position
                duration: root.view.progress.duration
                marks: root.notes.marks
                onSeekRequested: second => root.view.seek(second)
            }
            LessonBody {
                id: body
                width: parent.width
                view: root.view
                onNoteRequested: root.noteRequested()
            }
        }
    }

    Rectangle {
        id: side
        objectName: "lesson-side"
        anchors.top: bar.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 380
        color: "white"
        Rectangle {
            width: 1
            height: parent.height
            color: Qv.deskLine
        }
        DeskTabs {
            id: tabs
            x: 1
            width: parent.width - 1
            labels: [qsTr("Sub-topics"), qsTr("Notes"), qsTr("Comments")]
            icons: ["list", "sticky_note_2", "chat_bubble_outline"]
            selected: root.sideTab
            onChosen: index => root.sideTab = index
        }
        Rectangle {
            id: divider
            anchors.top: tabs.bottom
            x: 1
            width: parent.width - 1
            height: 1
            color: Qv.deskLine
        }
        Repeater {
            model: 3
            delegate: Flickable {
                id: pane
                required property int index
                objectName: "lesson-side-" + index
                visible: root.sideTab === index
                x: 1
                anchors.top: divider.bottom
                anchors.bottom: nextRow.visible ? nextRow.top : parent.bottom
                width: side.width - 1
                contentHeight: paneLoader.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Loader {
                    id: paneLoader
                    width: pane.width
                    active: pane.visible
                    sourceComponent: pane.index === 0 ? subTopicsPane : pane.index === 1 ? notesPane : commentsPane
                }
            }
        }
        Rectangle {
            id: nextRow
            objectName: "desk-next-topic"
            visible: root.sideTab === 0 && root.view.nextTopicId !== ""
            anchors.bottom: parent.bottom
            x: 1
            width: parent.width - 1
            height: 48
            color: nextHover.hovered ? Qv.canvas : "white"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Next topic") + " · " + root.view.nextTopicTitle
            Rectangle {
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
            Row {
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    id: nextLabel
                    text: qsTr("Next topic") + " · "
                    color: Qv.muted
                }
                QvText {
                    width: parent.width - nextLabel.width
                    text: root.view.nextTopicTitle
                    elide: Text.ElideRight
                }
            }
            HoverHandler {
                id: nextHover
            }
            TapHandler {
                onTapped: root.view.openMaterial(root.view.nextTopicId)
            }
        }
    }

    Component {
        id: subTopicsPane
        Column {
            visible: root.view.lessonLoaded
            Item {
                width: parent.width
                height: 52
                Switch {
                    id: autoplaySwitch
                    objectName: "autoplay"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.view.autoplayOn
                    Accessible.name: qsTr("Autoplay")
                    onToggled: root.view.autoplayOn = checked
                }
                QvText {
                    anchors.left: autoplaySwitch.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Autoplay")
                    textStyle: Qv.LabelLarge
                }
                DeskLink {
                    objectName: "next-topic"
                    visible: root.view.nextTopicId !== ""
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Next topic")
                    icon: "skip_next"
                    onTapped: root.view.openMaterial(root.view.nextTopicId)
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
            Repeater {
                model: root.view.subTopics
                delegate: DeskSubTopic {
                    width: root.width > 0 ? side.width - 1 : 0
                    onTapped: root.view.openMaterial(materialId)
                }
            }
        }
    }
    Component {
        id: notesPane
        Column {
            padding: 16
            spacing: 12
            DeskButton {
                objectName: "add-note-side"
                text: qsTr("Add note")
                iconName: "add"
                onClicked: root.noteRequested()
            }
            LessonNotes {
                width: side.width - 33
                view: root.view
                notes: root.notes
                heading: false
                onEditRequested: (noteId, at, title, body) => root.editNoteRequested(noteId, at, title, body)
            }
        }
    }
    Component {
        id: commentsPane
        LessonComments {
            topPadding: 12
            materialId: root.view.materialId
            isYoutube: root.view.isYoutube
            view: root.view
            sheetHost: root.sheetHost
        }
    }
}
