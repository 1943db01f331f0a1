import QtQuick
import QtQuick.Controls
import Quorvel

// One subject of a course: units, their topics and the topics' sub-topics
// with the student's progress. The first unfinished unit and topic start
// open. Narrow windows: a coloured header and unit cards that open in
// place. The desktop layout on wide windows: a header card and three panes
// (units, the chosen unit's topics, the chosen topic's sub-topics). Until
// the subject has loaded (or when it could not), neither layout shows an
// empty title or progress: only Back and the loading or error state.
Item {
    id: root

    required property string subjectId
    property string course
    readonly property alias controller: subject
    readonly property bool desk: Qv.desktop && Adaptive.isWide
    readonly property var tone: SubjectTone.of(subject.toneKey, subject.toneSubject)

    objectName: "subjectScreen"

    SubjectScreenController {
        id: subject
        subjectId: root.subjectId
        course: root.course
    }

    function back() {
        StudentApp.router.back("/");
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: root.visible
        onActivated: root.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.back()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.desk ? deskLayout : narrowLayout
    }

    Component {
        id: narrowLayout

        Rectangle {
            color: Qv.canvas

            Flickable {
                id: list
                objectName: "subject-list"
                anchors.fill: parent
                contentHeight: column.height + 24
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column
                    width: list.width
                    spacing: 14

                    Item {
                        objectName: "subject-header"
                        width: parent.width
                        height: header.implicitHeight + 36

                        Rectangle {
                            anchors.fill: parent
                            radius: 28
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: root.tone.deep }
                                GradientStop { position: 1; color: root.tone.accent }
                            }
                            clip: true
                            Icon {
                                x: parent.width - width * 0.7
                                y: -30
                                name: root.tone.icon
                                size: 200
                                color: Qt.rgba(1, 1, 1, 0.1)
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 28
                            color: root.tone.deep
                        }
                        Column {
                            id: header
                            x: 20
                            y: 12
                            width: parent.width - 40
                            spacing: 8

                            GlassButton {
                                objectName: "subject-back"
                                icon: "arrow_back_rounded"
                                tooltip: qsTr("Back")
                                onTapped: root.back()
                            }
                            Entrance {
                                index: 0
                                width: parent.width
                                visible: subject.loaded
                                Overline {
                                    text: subject.courseTitle
                                    color: "white"
                                }
                            }
                            Entrance {
                                index: 1
                                width: parent.width
                                visible: subject.loaded
                                QvText {
                                    objectName: "subject-title"
                                    text: subject.loaded ? subject.number + "  " + subject.title : ""
                                    textStyle: Qv.HeadlineSmall
                                    color: "white"
                                    Accessible.role: Accessible.Heading
                                    Accessible.name: text
                                }
                            }
                            Entrance {
                                index: 2
                                width: parent.width
                                visible: subject.description !== ""
                                QvText {
                                    text: subject.description
                                    color: Qt.rgba(1, 1, 1, 0.85)
                                }
                            }
                            Entrance {
                                index: 3
                                width: parent.width
                                visible: subject.loaded
                                Column {
                                    spacing: 6
                                    GradientBar {
                                        width: parent.width
                                        height: 6
                                        value: subject.percent / 100
                                        colors: [Qv.mint, "white"]
                                        trackColor: Qt.rgba(1, 1, 1, 0.2)
                                    }
                                    Item {
                                        width: parent.width
                                        height: percentText.implicitHeight
                                        QvText {
                                            id: percentText
                                            text: CourseCards.percentComplete(subject.percent, Kit.language)
                                            textStyle: Qv.LabelLarge
                                            color: "white"
                                            wrapMode: Text.NoWrap
                                        }
                                        QvText {
                                            anchors.right: parent.right
                                            text: subject.length
                                            textStyle: Qv.LabelLarge
                                            color: "white"
                                            wrapMode: Text.NoWrap
                                        }
                                    }
                                }
                            }
                        }
                    }
                    SectionHeader {
                        width: parent.width
                        leftPadding: 20
                        rightPadding: 20
                        title: qsTr("Units & topics")
                        Accessible.role: Accessible.Heading
                        Accessible.name: title
                    }
                    AsyncView {
                        width: parent.width
                        query: subject.subject
                        heights: [72, 72, 72]
                        router: StudentApp.router
                        delegate: Component {
                            Item {
                                implicitHeight: grid.implicitHeight
                                AdaptiveGrid {
                                    id: grid
                                    width: parent.width
                                    minTileWidth: 480
                                    gap: 12
                                    leftPadding: 20
                                    rightPadding: 20

                                    Repeater {
                                        model: subject.units
                                        delegate: Entrance {
                                            id: unitTile
                                            required property subjectUnitRow modelData

                                            UnitCard {
                                                unit: unitTile.modelData
                                                tone: root.tone
                                                controller: subject
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            PullRefresh {
                anchors.fill: parent
                flickable: list
                refreshing: subject.refreshing
                onRefreshRequested: subject.refresh()
            }
        }
    }

    Component {
        id: deskLayout

        DeskPage {
            topBar: Component {
                DeskTopBar {
                    crumbs: subject.loaded
                        ? [{ label: subject.courseTitle, route: CourseCards.route(subject.courseId) },
                           { label: subject.number + " · " + subject.title, route: "" }]
                        : []
                }
            }

            DeskCard {
                objectName: "subject-header"
                visible: subject.loaded
                padding: 20

                Item {
                    implicitHeight: Math.max(deskTitle.implicitHeight, progress.implicitHeight)

                    Column {
                        id: deskTitle
                        anchors.left: parent.left
                        anchors.right: progress.left
                        anchors.rightMargin: 24
                        spacing: 4
                        DeskOverline {
                            visible: subject.loaded
                            label: qsTr("Subject %1").arg(subject.paddedNumber)
                        }
                        QvText {
                            objectName: "subject-title"
                            width: parent.width
                            text: subject.title
                            textStyle: Qv.HeadlineSmall
                            fontWeight: Font.Bold
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }
                    Column {
                        id: progress
                        anchors.right: parent.right
                        width: 220
                        visible: subject.loaded
                        spacing: 6
                        DeskBar {
                            width: parent.width
                            value: subject.percent / 100
                        }
                        Item {
                            width: parent.width
                            height: deskPercent.implicitHeight
                            QvText {
                                id: deskPercent
                                text: CourseCards.percentComplete(subject.percent, Kit.language)
                                textStyle: Qv.LabelLarge
                                color: Qv.violet
                                wrapMode: Text.NoWrap
                            }
                            QvText {
                                anchors.right: parent.right
                                text: subject.length
                                textStyle: Qv.LabelLarge
                                color: Qv.muted
                                wrapMode: Text.NoWrap
                            }
                        }
                    }
                }
            }
            Item {
                visible: subject.loaded
                height: 16
            }
            AsyncView {
                query: subject.subject
                heights: [72, 72, 72]
                router: StudentApp.router
                delegate: Component {
                    Item {
                        implicitHeight: Math.max(420, Math.min(2000, root.height - 230))
                        DeskSubjectPanes {
                            anchors.fill: parent
                            controller: subject
                        }
                    }
                }
            }
        }
    }
}
