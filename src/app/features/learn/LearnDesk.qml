import QtQuick
import QtQuick.Controls
import Quorvel

// The Learn tab on the desktop: the search field over a main column (the
// search's rows, or the live classes, the recently opened items and the
// library cards) beside a side column ("Ask a doubt" and the counts).
DeskPage {
    id: root

    required property LearnController controller

    objectName: "learnDesk"

    topBar: Component {
        Rectangle {
            implicitHeight: 52
            color: Qv.canvas
            QvText {
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Learn")
                textStyle: Qv.TitleSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
        }
    }

    TextField {
        id: search
        objectName: "learn-search"
        height: 40
        placeholderText: qsTr("Search notes and videos…")
        placeholderTextColor: Qv.muted
        color: Qv.ink
        font: Qv.font(Qv.BodyMedium)
        leftPadding: 38
        rightPadding: 12
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        Accessible.name: qsTr("Search notes and videos…")
        Component.onCompleted: text = root.controller.searchText
        onTextChanged: root.controller.setSearch(text)

        background: Rectangle {
            color: "white"
            radius: 8
            border.width: search.activeFocus ? 1.5 : 1
            border.color: search.activeFocus ? Qv.violet : Qv.deskLine
            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search_rounded"
                size: 18
                color: Qv.muted
            }
        }
    }

    Item {
        implicitHeight: Math.max(main.implicitHeight, side.implicitHeight) + 20

        Loader {
            id: main
            y: 20
            width: parent.width - 24 - 320
            sourceComponent: root.controller.searching ? results : hub
        }
        Column {
            id: side
            x: main.width + 24
            y: 20
            width: 320
            spacing: 10

            Item {
                visible: StudentApp.chatAvailability.available
                width: 1
                height: 36
            }
            DeskCard {
                objectName: "hub-doubt"
                visible: StudentApp.chatAvailability.available
                width: parent.width
                padding: 16

                Column {
                    spacing: 10
                    Row {
                        spacing: 8
                        Icon {
                            name: "help_outline_rounded"
                            size: 18
                            color: Qv.violet
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        QvText {
                            text: qsTr("Ask a doubt")
                            textStyle: Qv.TitleSmall
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    QvText {
                        width: parent.width
                        text: qsTr("Ask your tutor — the answer comes in your chat")
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    DeskButton {
                        objectName: "learn-ask-doubt"
                        text: qsTr("Ask a doubt")
                        filled: true
                        enabled: !root.controller.busy
                        onClicked: root.controller.askDoubt()
                    }
                }
            }
            DeskOverline {
                topPadding: 6
                label: qsTr("More")
            }
            DeskCard {
                width: parent.width
                Column {
                    LearnDeskRow {
                        width: parent.width
                        icon: "play_circle_outline"
                        title: qsTr("Video lessons")
                        trailing: String(root.controller.videosCount)
                        tappable: false
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qv.deskLine
                    }
                    LearnDeskRow {
                        width: parent.width
                        icon: "description_outlined"
                        title: qsTr("Notes")
                        trailing: String(root.controller.documentsCount)
                        tappable: false
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qv.deskLine
                    }
                    LearnDeskRow {
                        width: parent.width
                        icon: "sensors_rounded"
                        title: qsTr("Live & recordings")
                        trailing: String(root.controller.liveCount)
                        tappable: false
                    }
                }
            }
        }
    }

    component Divided: Column {
        id: divided
        required property int index
        Rectangle {
            visible: divided.index > 0
            width: parent.width
            height: 1
            color: Qv.deskLine
        }
    }

    Component {
        id: results
        Column {
            spacing: 10
            DeskOverline {
                objectName: "learn-result-count"
                width: parent.width
                label: root.controller.resultsText(root.controller.matchCount, Kit.language)
            }
            QvText {
                objectName: "learn-no-match"
                visible: root.controller.matchCount === 0
                text: qsTr("Nothing matches that")
                textStyle: Qv.BodyMedium
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            DeskCard {
                objectName: "learn-matches"
                visible: root.controller.matchCount > 0
                width: parent.width
                Column {
                    Repeater {
                        model: root.controller.matches
                        delegate: Divided {
                            id: match
                            required property var model
                            width: parent.width

                            LearnMaterialSlot {
                                width: parent.width
                                material: match.model
                                subtitle: match.model.courseTitle
                                card: false
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: hub
        Column {
            spacing: 10

            DeskOverline {
                visible: root.controller.liveCount > 0
                label: qsTr("Live & recordings")
            }
            DeskCard {
                objectName: "learn-live"
                visible: root.controller.liveCount > 0
                width: parent.width
                Column {
                    Repeater {
                        model: root.controller.liveClasses
                        delegate: Divided {
                            id: live
                            required property string materialId
                            required property string title
                            required property string courses
                            required property bool onAir
                            required property var startsAt
                            width: parent.width

                            LearnDeskRow {
                                objectName: "learn-live-" + live.materialId
                                width: parent.width
                                glyph: true
                                icon: "sensors_rounded"
                                tone: live.onAir ? Qv.coral : Qv.violet
                                title: live.title
                                readonly property string when: live.onAir ? qsTr("LIVE")
                                    : root.controller.liveWhen(live.startsAt, Kit.language)
                                subtitle: live.courses !== "" && when !== "" ? live.courses + " · " + when
                                    : live.courses + when
                                buttonText: live.onAir ? qsTr("Join class") : qsTr("Open")
                                buttonFilled: live.onAir
                                onTapped: root.controller.openLive(live.materialId)
                            }
                        }
                    }
                }
            }
            DeskOverline {
                topPadding: 6
                visible: root.controller.recent.count > 0
                label: qsTr("Recently opened")
            }
            DeskCard {
                objectName: "learn-recent"
                visible: root.controller.recent.count > 0
                width: parent.width
                Column {
                    Repeater {
                        model: root.controller.recent
                        delegate: Divided {
                            id: recentItem
                            required property string id
                            required property string title
                            required property string kind
                            required property string courseId
                            required property string courseTitle
                            width: parent.width

                            LearnDeskRow {
                                objectName: "learn-recent-" + recentItem.id
                                width: parent.width
                                icon: recentItem.kind === "VIDEO" || recentItem.kind === "YOUTUBE"
                                    ? "play_circle_outline" : "description_outlined"
                                title: recentItem.title
                                trailing: recentItem.courseTitle
                                onTapped: root.controller.openMaterial(recentItem.id, recentItem.courseId)
                            }
                        }
                    }
                }
            }
            DeskOverline {
                topPadding: 6
                label: qsTr("Study library")
            }
            Row {
                width: parent.width
                spacing: 16
                LearnLibraryCard {
                    objectName: "hub-videos"
                    width: (parent.width - 16) / 2
                    icon: "videocam_outlined"
                    title: qsTr("Video lessons")
                    subtitle: root.controller.videosText(root.controller.videosCount, Kit.language)
                    onTapped: root.controller.openLibrary("videos")
                }
                LearnLibraryCard {
                    objectName: "hub-library"
                    width: (parent.width - 16) / 2
                    icon: "description_outlined"
                    title: qsTr("Notes")
                    subtitle: root.controller.documentsText(root.controller.documentsCount, Kit.language)
                    onTapped: root.controller.openLibrary("notes")
                }
            }
            Item {
                width: 1
                height: 6
            }
            Row {
                width: parent.width
                height: Math.max(liveCard.implicitHeight, brainBreak.implicitHeight)
                spacing: 16
                LearnLibraryCard {
                    id: liveCard
                    objectName: "hub-live"
                    width: (parent.width - 16) / 2
                    height: parent.height
                    icon: "sensors_rounded"
                    title: qsTr("Live & recordings")
                    subtitle: qsTr("Live now, coming up and past classes")
                    onTapped: root.controller.openLiveClasses()
                }
                BrainBreakTile {
                    id: brainBreak
                    width: (parent.width - 16) / 2
                    height: shown ? parent.height : 0
                }
            }
        }
    }
}
