import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Quorvel

// The study-streak card: today's minutes against the goal in a ring, the
// streak, what is still needed, this week's freeze and the last seven days.
// Dark on the Today tab's hero, `light` at the top of the desktop pane's side
// column. A tap opens the streak sheet; a newly reached milestone is
// celebrated once. It moves on every 45 s only while it is on screen.
Item {
    id: root

    property bool light: false
    readonly property alias controller: streak
    readonly property alias sheet: streakSheet

    objectName: "streak-card"
    implicitHeight: look.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: texts.streakLine + ". " + texts.hint
    Accessible.description: texts.cardDetail
    Accessible.onPressAction: streakSheet.open()
    activeFocusOnTab: true
    Keys.onReturnPressed: streakSheet.open()
    Keys.onSpacePressed: streakSheet.open()

    StreakController {
        id: streak
        checksMilestones: true
        active: root.visible && root.Window.visibility !== Window.Minimized
                && root.Window.visibility !== Window.Hidden
        onCelebrate: days => {
            celebration.active = true;
            celebration.item.show(days);
        }
    }
    StreakTexts {
        id: texts
        streak: streak
    }

    // Only the look in use is built: the other would be as many items again,
    // made for nothing.
    Loader {
        id: look
        width: root.width
        sourceComponent: root.light ? lightLook : darkLook
    }

    // The dark look.
    Component {
        id: darkLook

        Pressable {
            id: darkBox
            width: root.width
            implicitHeight: darkRow.implicitHeight + 32
            tappable: true
            onTapped: streakSheet.open()

            Rectangle {
                radius: Adaptive.desktopLayout ? 10 : 24
                color: Qt.rgba(1, 1, 1, 0.09)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.12)

                Row {
                    id: darkRow
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16

                    ProgressRing {
                        value: streak.share
                        size: 92
                        strokeWidth: 9
                        colors: [Qv.mint, Qv.teal]
                        trackColor: Qt.rgba(1, 1, 1, 0.14)

                        Column {
                            CountUp {
                                objectName: "streak-minutes"
                                anchors.horizontalCenter: parent.horizontalCenter
                                value: streak.minutes
                                textStyle: Qv.TitleLarge
                                fontWeight: Font.ExtraBold
                                color: "white"
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: texts.ofGoal
                                textFormat: Text.PlainText
                                font: Qv.font(Qv.LabelSmall)
                                color: Qt.rgba(1, 1, 1, 0.7)
                            }
                        }
                    }
                    Column {
                        width: parent.width - 92 - 16
                        spacing: 4

                        Overline {
                            text: qsTr("TODAY'S GOAL")
                            color: Qv.mint
                        }
                        Row {
                            spacing: 6
                            Icon {
                                objectName: streak.done ? "streak-flame-lit" : "streak-flame"
                                name: "local_fire_department"
                                size: 20
                                color: Qv.coral
                                opacity: streak.done ? 1 : 0.45
                            }
                            Text {
                                objectName: "streak"
                                text: texts.streakLine
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.TitleMedium, 0, 800)
                                color: "white"
                            }
                        }
                        Text {
                            objectName: "streak-hint"
                            width: parent.width
                            text: texts.hint
                            textFormat: Text.PlainText
                            font: Qv.font(Qv.BodySmall)
                            color: streak.done ? Qv.mint : Qt.rgba(1, 1, 1, 0.7)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Row {
                            visible: streak.freeze !== 0
                            spacing: 4
                            Icon {
                                name: "ac_unit"
                                size: 14
                                color: Qv.frozen
                            }
                            Text {
                                objectName: "streak-freeze"
                                text: texts.freeze
                                textFormat: Text.PlainText
                                font: Qv.font(Qv.BodySmall)
                                color: Qt.rgba(1, 1, 1, 0.7)
                            }
                        }
                        Item {
                            width: 1
                            height: 4
                            visible: strip.visible
                        }
                        StreakStrip {
                            id: strip
                            width: parent.width
                            visible: streak.days.length > 0
                            days: streak.days
                            spoken: texts.stripLine
                        }
                    }
                }
            }
        }
    }

    // The light look.
    Component {
        id: lightLook

        Rectangle {
            id: lightBox
            width: root.width
            implicitHeight: lightColumn.implicitHeight + 32
            height: implicitHeight
            radius: 8
            color: "white"
            border.width: 1
            border.color: Qv.deskLine

            Column {
                id: lightColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                Row {
                    width: parent.width
                    spacing: 14
                    ProgressRing {
                        value: streak.share
                        size: 74
                        strokeWidth: 5
                        colors: [Qv.violet, Qv.violet]
                    }
                    Column {
                        width: parent.width - 74 - 14
                        spacing: 3
                        Row {
                            spacing: 6
                            Text {
                                id: lightMinutes
                                objectName: "streak-minutes"
                                text: String(streak.minutes)
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.HeadlineSmall, 0, 800)
                                color: Qv.ink
                            }
                            Text {
                                anchors.baseline: lightMinutes.baseline
                                text: texts.ofGoal
                                textFormat: Text.PlainText
                                font: Qv.font(Qv.BodySmall)
                                color: Qv.muted
                            }
                        }
                        Row {
                            spacing: 6
                            Icon {
                                objectName: streak.done ? "streak-flame-lit" : "streak-flame"
                                name: "local_fire_department"
                                size: 18
                                color: Qv.coral
                                opacity: streak.done ? 1 : 0.7
                            }
                            Text {
                                objectName: "streak"
                                text: texts.streakLine
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                                color: Qv.ink
                            }
                        }
                        Text {
                            objectName: "streak-hint"
                            width: parent.width
                            text: texts.hint
                            textFormat: Text.PlainText
                            font: Qv.font(Qv.BodySmall)
                            color: streak.done ? Qv.success : Qv.violet
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                StreakStrip {
                    width: parent.width
                    visible: streak.days.length > 0
                    days: streak.days
                    spoken: texts.stripLine
                    light: true
                }
                Rectangle {
                    visible: streak.freeze !== 0
                    width: parent.width
                    height: 1
                    color: Qv.deskLine
                }
                Row {
                    visible: streak.freeze !== 0
                    spacing: 6
                    Icon {
                        name: "ac_unit"
                        size: 14
                        color: Qv.teal
                    }
                    Text {
                        objectName: "streak-freeze"
                        text: texts.freeze
                        textFormat: Text.PlainText
                        font: Qv.font(Qv.BodySmall)
                        color: Qv.muted
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: streakSheet.open()
            }
        }
    }

    StreakSheet {
        id: streakSheet
    }
    // Made the first time a milestone is reached: its picture and effects
    // would otherwise be built with every Today tab for nothing (and, named
    // here rather than by address, loaded with it).
    Loader {
        id: celebration
        active: false
        source: "MilestoneCelebration.qml"
    }
}
