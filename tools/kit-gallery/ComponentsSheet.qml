import QtQuick
import Quorvel

// The shared components and the theme's controls in their main states.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)

    title: "Components"

    Section {
        caption: "Buttons and fields"
        width: sheet.column
        QvButton {
            width: sheet.column
            text: sheet.t("Start test", "टेस्ट शुरू करें")
        }
        QvButton {
            width: sheet.column
            kind: "outlined"
            text: sheet.t("Cancel", "रद्द करें")
        }
        Row {
            spacing: 8
            QvButton {
                kind: "text"
                iconName: "download_for_offline"
                text: sheet.t("Open downloads", "डाउनलोड खोलें")
            }
            QvButton {
                fill: Qv.danger
                text: sheet.t("Delete", "हटाएँ")
            }
            QvButton {
                enabled: false
                text: sheet.t("Sent", "भेजा")
            }
        }
        QvTextField {
            width: sheet.column
            label: sheet.t("Coaching code", "कोचिंग कोड")
        }
        QvTextField {
            width: sheet.column
            label: sheet.t("Phone number", "फ़ोन नंबर")
            text: "98765 43210"
        }
    }

    Section {
        caption: "Cards, pills, overline, headers"
        width: sheet.column
        QvCard {
            width: sheet.column
            padding: 16
            tappable: true
            Accessible.name: sheet.t("Your courses", "आपके कोर्स")
            PageTitle {
                title: sheet.t("Your courses", "आपके कोर्स")
                overline: sheet.t("Good morning", "सुप्रभात")
            }
        }
        QvCard {
            width: sheet.column
            padding: 14
            color: Qv.violetSoft
            radius: Qv.tileRadius
            Overline {
                text: sheet.t("Own item, tile radius", "अपना आइटम, टाइल कोने")
            }
        }
        Flow {
            width: sheet.column
            spacing: 8
            Pill {
                label: sheet.t("Live", "लाइव")
                textColor: Qv.coral
                icon: "bolt_rounded"
                small: true
            }
            Pill {
                label: sheet.t("Done", "पूरा")
                textColor: Qv.success
                small: false
            }
            Pill {
                label: sheet.t("New", "नया")
                textColor: "white"
                background: Qv.violet
                small: true
            }
            Pill {
                width: 150
                label: sheet.t("A very long label that does not fit", "एक बहुत लंबा लेबल जो नहीं समाता")
                textColor: Qv.violet
                icon: "menu_book_rounded"
                small: false
            }
        }
        SectionHeader {
            width: sheet.column
            title: sheet.t("Continue learning", "पढ़ाई जारी रखें")
            actionLabel: sheet.t("See all", "सभी देखें")
        }
        SectionHeader {
            width: sheet.column
            title: sheet.t("Live classes today and tomorrow", "आज और कल की लाइव क्लास")
            icon: Component {
                Icon {
                    name: "videocam_rounded"
                    color: Qv.coral
                    size: 22
                }
            }
            pill: Component {
                Pill {
                    label: "3"
                    textColor: Qv.coral
                    small: true
                }
            }
        }
    }

    Section {
        caption: "Badges, stats, dates, tabs"
        width: sheet.column
        Row {
            spacing: 12
            IconBadge {
                icon: "science_rounded"
                tone: Qv.teal
                size: 38
            }
            IconBadge {
                icon: "emoji_events_rounded"
                tone: Qv.amber
                size: 56
            }
            DateTile {
                date: new Date(2024, 7, 15)
                tone: Qv.violet
            }
            DateTile {
                date: new Date(2024, 11, 3)
                tone: Qv.coral
            }
            Column {
                spacing: 6
                Row {
                    spacing: 6
                    Repeater {
                        model: [3, 9, 10, 250]
                        delegate: CountBadge {
                            required property int modelData
                            count: modelData
                        }
                    }
                }
                QvText {
                    text: "3 · 9 · 10 · 250"
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                }
            }
        }
        Row {
            spacing: 28
            Stat {
                value: 42
                label: sheet.t("Tests", "टेस्ट")
                suffix: ""
                onDark: false
            }
            Stat {
                value: 87
                label: sheet.t("Accuracy", "सटीकता")
                suffix: "%"
                onDark: false
            }
            Rectangle {
                width: 150
                height: 64
                radius: Qv.tileRadius
                color: Qv.navy
                Row {
                    anchors.centerIn: parent
                    spacing: 20
                    Stat {
                        value: 12
                        label: sheet.t("Streak", "स्ट्रीक")
                        suffix: ""
                        onDark: true
                    }
                    GlassButton {
                        icon: "arrow_back_rounded"
                        tooltip: sheet.t("Back", "वापस")
                    }
                }
            }
        }
        SegmentedTabs {
            width: sheet.column
            labels: [sheet.t("Upcoming", "आने वाले"), sheet.t("Live", "लाइव"), sheet.t("Past", "पिछले")]
            index: 1
        }
        Row {
            spacing: 10
            Repeater {
                model: ["Ravi Kumar", "अनन्या शर्मा", "👍🏽 Meera", "José Luis Ortega", "e\u0301lodie", "", "  "]
                delegate: Column {
                    required property string modelData
                    spacing: 2
                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: modelData
                        size: 40
                    }
                    QvText {
                        width: 44
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.trim() === "" ? "“" + modelData + "”" : modelData
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
