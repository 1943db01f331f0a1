import QtQuick
import Quorvel

// Glyphs from the icon fonts in their three styles, and the subject tones.
Sheet {
    id: sheet

    title: "Icons and subject tones"

    Section {
        caption: "Rounded · outlined · filled"
        width: Math.min(sheet.width - 48, 900)
        Flow {
            width: parent.parent.width
            spacing: 14
            Repeater {
                model: ["bolt", "science", "biotech", "functions", "translate", "public", "code", "auto_awesome",
                    "menu_book", "eco", "palette", "auto_stories", "play_arrow", "notifications", "wifi_off",
                    "inbox", "emoji_events", "event_available", "account_balance_wallet", "psychology_alt",
                    "download_for_offline", "arrow_forward", "arrow_back", "chat", "edit", "home"]
                delegate: Column {
                    required property string modelData
                    width: 132
                    spacing: 2
                    Row {
                        spacing: 6
                        Icon {
                            name: modelData + "_rounded"
                            color: Qv.violet
                        }
                        Icon {
                            name: modelData + "_outlined"
                            color: Qv.teal
                        }
                        Icon {
                            name: modelData
                            color: Qv.ink
                        }
                    }
                    QvText {
                        width: parent.width
                        text: modelData
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    Section {
        caption: "SubjectTone.of"
        width: Math.min(sheet.width - 48, 900)
        Flow {
            width: parent.parent.width
            spacing: 14
            Repeater {
                model: [["", ""], ["course-1", "Physics"], ["course-2", " Chemistry "], ["course-3", "Biology"],
                    ["course-4", "Maths"], ["course-5", "English"], ["course-6", "History"],
                    ["course-7", "Computer Science"], ["course-8", "Biophysics"], ["PHYS", ""],
                    ["course-9", "हिन्दी"]]
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    readonly property var tone: SubjectTone.of(modelData[0], modelData[1])
                    width: 200
                    height: 64
                    radius: Qv.tileRadius
                    color: tone.soft
                    Row {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        IconBadge {
                            icon: tile.tone.icon
                            tone: tile.tone.accent
                            size: 40
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            QvText {
                                text: tile.modelData[1].trim() !== "" ? tile.modelData[1].trim()
                                                                       : "seed \"" + tile.modelData[0] + "\""
                                textStyle: Qv.TitleSmall
                                color: tile.tone.deep
                            }
                            QvText {
                                text: tile.tone.icon
                                textStyle: Qv.BodySmall
                                color: tile.tone.deep
                            }
                        }
                    }
                }
            }
        }
    }
}
