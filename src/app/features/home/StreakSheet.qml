import QtQuick
import QtQuick.Controls
import Quorvel

// The streak in full: the current and best streak, the rule of a day, the
// daily goal's choices, the coaching's goal, the evening reminder and the
// badges. A local streak (the backend keeps none) shows only the current
// streak, the rule and the choices, and keeps its goal on this computer.
BottomSheet {
    id: root

    readonly property alias controller: streak

    objectName: "streak-sheet"
    parent: Overlay.overlay

    StreakController {
        id: streak
        active: root.visible
        onFailed: error => {
            if (root.visible)
                Kit.showMessage(Kit.errorText(error, Kit.language));
        }
    }
    StreakTexts {
        id: texts
        streak: streak
    }

    contentItem: Flickable {
        implicitHeight: sheetContent.implicitHeight
        contentHeight: sheetContent.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Built while the sheet shows: closed, it would follow each change of
        // the streak for nothing, from the first frame of the Today tab on.
        Loader {
            id: sheetContent
            width: parent.width
            active: root.visible
            sourceComponent: Column {
                width: parent.width
                spacing: 16

                Row {
                    spacing: 8
                    Icon {
                        name: "local_fire_department"
                        size: 26
                        color: Qv.coral
                        opacity: streak.done ? 1 : 0.5
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        text: qsTr("Your study streak")
                        textStyle: Qv.TitleLarge
                        fontWeight: Font.Bold
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }

                Rectangle {
                    width: parent.width
                    height: figures.implicitHeight + 32
                    radius: Adaptive.desktopLayout ? 8 : 18
                    color: Qv.violetSoft

                    Row {
                        id: figures
                        x: 16
                        y: 16
                        width: parent.width - 32
                        Repeater {
                            model: streak.isLocal ? 1 : 2
                            Column {
                                id: figure
                                required property int index
                                readonly property string label: index === 0 ? qsTr("Current streak") : qsTr("Best streak")
                                readonly property string value: texts.days(index === 0 ? streak.current : streak.best)
                                width: figures.width / (streak.isLocal ? 1 : 2)
                                spacing: 2
                                // Said as one: the figure with what it counts.
                                Accessible.role: Accessible.StaticText
                                Accessible.name: label + ": " + value
                                Text {
                                    objectName: figure.index === 0 ? "sheet-current" : "sheet-best"
                                    text: figure.value
                                    textFormat: Text.PlainText
                                    font: Qv.fontWith(Qv.HeadlineSmall, 0, 800)
                                    color: Qv.ink
                                }
                                Text {
                                    text: figure.label
                                    textFormat: Text.PlainText
                                    font: Qv.font(Qv.BodySmall)
                                    color: Qv.muted
                                }
                            }
                        }
                    }
                }

                QvText {
                    width: parent.width
                    text: qsTr("A day counts when you study your goal — videos, reading, tests and live classes — or submit a test. Miss a day and one freeze a week keeps the streak going.")
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Overline {
                    text: qsTr("Daily goal")
                    color: Qv.muted
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: streak.goalChoices
                        BandChip {
                            required property int modelData
                            objectName: "goal-" + modelData
                            label: qsTr("%1 min").arg(modelData)
                            selected: modelData === streak.goal
                            enabled: !streak.saving && !selected
                            onPicked: streak.setGoal(modelData)
                        }
                    }
                }
                QvText {
                    width: parent.width
                    visible: !streak.isLocal
                    text: (streak.ownGoal ? "" : qsTr("Your coaching’s goal: %1 min").arg(streak.coachingGoal) + " ")
                          + qsTr("A new goal counts from today.")
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.Wrap
                }

                Item {
                    visible: !streak.isLocal
                    width: parent.width
                    height: Math.max(reminderText.implicitHeight, reminder.implicitHeight)
                    Column {
                        id: reminderText
                        width: parent.width - reminder.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        QvText {
                            width: parent.width
                            text: qsTr("Evening reminder")
                            textStyle: Qv.TitleSmall
                        }
                        QvText {
                            width: parent.width
                            text: qsTr("A nudge at 8 PM when today’s goal is not met yet")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            wrapMode: Text.Wrap
                        }
                    }
                    Switch {
                        id: reminder
                        objectName: "streak-reminder"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: streak.reminderOn
                        enabled: !streak.saving
                        Accessible.name: qsTr("Evening reminder")
                        onToggled: streak.setReminder(checked)
                    }
                }

                Overline {
                    visible: !streak.isLocal
                    text: qsTr("Badges")
                    color: Qv.muted
                }
                Row {
                    id: badgeRow
                    visible: !streak.isLocal
                    width: parent.width
                    Repeater {
                        model: streak.badges
                        Column {
                            id: badge
                            required property streakBadgeRow modelData
                            readonly property string title: texts.days(modelData.days)
                            objectName: "badge-" + modelData.days
                            width: badgeRow.width / Math.max(1, streak.badges.length)
                            spacing: 6
                            // Said as one: the badge's days and its note.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: title + ": " + note.text
                            MilestoneBadge {
                                anchors.horizontalCenter: parent.horizontalCenter
                                days: badge.modelData.days
                                earned: badge.modelData.earned
                                size: 64
                                Accessible.ignored: true
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: badge.title
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.LabelMedium, 0, 700)
                                color: Qv.ink
                            }
                            Text {
                                id: note
                                objectName: "badge-" + badge.modelData.days + "-note"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: {
                                    Kit.language;
                                    if (badge.modelData.note === 0)
                                        return qsTr("Reached %1").arg(Kit.formatDate(badge.modelData.reachedOn, Kit.language));
                                    if (badge.modelData.note === 1)
                                        return badge.modelData.toGo === 1 ? qsTr("1 day to go")
                                                                           : qsTr("%1 days to go").arg(badge.modelData.toGo);
                                    return qsTr("Locked");
                                }
                                textFormat: Text.PlainText
                                font.family: Qv.fontFamily
                                font.pixelSize: 11
                                color: badge.modelData.note === 0 ? Qv.success : Qv.muted
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
