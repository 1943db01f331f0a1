import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// Palette, gradients, radii, the card shadow and the twelve text styles.
Sheet {
    id: sheet

    // A gradient from top-left to bottom-right, named.
    component Swatch: Column {
        property string name
        property Gradient gradient
        spacing: 4
        LinearGradient {
            width: 110
            height: 70
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: parent.gradient
        }
        QvText {
            text: parent.name
            textStyle: Qv.LabelMedium
        }
    }

    title: "Tokens"

    Section {
        caption: "Palette"
        width: Math.min(sheet.width - 48, 640)
        Flow {
            width: parent.parent.width
            spacing: 10
            Repeater {
                model: [["violet", Qv.violet], ["teal", Qv.teal], ["coral", Qv.coral], ["amber", Qv.amber],
                    ["mint", Qv.mint], ["navy", Qv.navy], ["deepViolet", Qv.deepViolet], ["ink", Qv.ink],
                    ["muted", Qv.muted], ["faint", Qv.faint], ["line", Qv.line], ["deskLine", Qv.deskLine],
                    ["canvas", Qv.canvas], ["violetSoft", Qv.violetSoft], ["success", Qv.success],
                    ["danger", Qv.danger], ["pressedFill", Qv.pressedFill], ["replyFill", Qv.replyFill],
                    ["sheetHandle", Qv.sheetHandle], ["positive", Qv.positive], ["positiveSoft", Qv.positiveSoft],
                    ["negative", Qv.negative], ["negativeSoft", Qv.negativeSoft], ["warning", Qv.warning],
                    ["warningSoft", Qv.warningSoft], ["dangerSoft", Qv.dangerSoft], ["errorFill", Qv.errorFill],
                    ["hintFill", Qv.hintFill], ["doubtAccent", Qv.doubtAccent], ["warmEnd", Qv.warmEnd],
                    ["live", Qv.live], ["liveDeep", Qv.liveDeep], ["liveSoft", Qv.liveSoft],
                    ["liveTest", Qv.liveTest], ["frozen", Qv.frozen], ["frozenSoft", Qv.frozenSoft],
                    ["streakIdle", Qv.streakIdle], ["videoGround", Qv.videoGround], ["videoGlass", Qv.videoGlass],
                    ["posterGround", Qv.posterGround], ["readerGround", Qv.readerGround]]
                delegate: Column {
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        width: 110
                        height: 48
                        radius: 8
                        color: modelData[1]
                        border.color: Qv.line
                    }
                    QvText {
                        text: modelData[0]
                        textStyle: Qv.LabelMedium
                    }
                    QvText {
                        text: String(modelData[1]).toUpperCase()
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                    }
                }
            }
        }
    }

    Section {
        caption: "Gradients, radii, shadow"
        Row {
            spacing: 12
            Swatch {
                name: "brand"
                gradient: Gradient {
                    GradientStop { position: 0; color: Qv.violet }
                    GradientStop { position: 1; color: Qv.teal }
                }
            }
            Swatch {
                name: "mint"
                gradient: Gradient {
                    GradientStop { position: 0; color: Qv.mint }
                    GradientStop { position: 1; color: Qv.teal }
                }
            }
            Swatch {
                name: "warm"
                gradient: Gradient {
                    GradientStop { position: 0; color: Qv.coral }
                    GradientStop { position: 1; color: Qv.warmEnd }
                }
            }
            Swatch {
                name: "on air"
                gradient: Gradient {
                    GradientStop { position: 0; color: Qv.liveDeep }
                    GradientStop { position: 0.5; color: Qv.live }
                    GradientStop { position: 1; color: Qv.coral }
                }
            }
            Swatch {
                name: "aurora"
                gradient: Gradient {
                    GradientStop { position: 0; color: Qv.navy }
                    GradientStop { position: 0.62; color: Qv.deepViolet }
                    GradientStop { position: 1; color: Qv.violet }
                }
            }
        }
        Row {
            spacing: 12
            Repeater {
                model: [["card", Qv.cardRadius], ["tile", Qv.tileRadius], ["control", Qv.controlRadius],
                    ["dialog", Qv.dialogRadius]]
                delegate: Column {
                    required property var modelData
                    spacing: 4
                    Rectangle {
                        width: 80
                        height: 56
                        radius: modelData[1]
                        color: Qv.violetSoft
                        border.color: Qv.violet
                    }
                    QvText {
                        text: modelData[0] + " " + modelData[1]
                        textStyle: Qv.LabelMedium
                    }
                }
            }
        }
        Row {
            spacing: 16
            QvCard {
                padding: 16
                width: 160
                height: 80
                QvText {
                    text: "Qv.shadow()"
                    textStyle: Qv.TitleSmall
                }
            }
            QvCard {
                padding: 16
                width: 160
                height: 80
                color: Qv.violetSoft
                QvText {
                    text: sheet.t("violetSoft: no shadow", "violetSoft: छाया नहीं")
                    textStyle: Qv.TitleSmall
                }
            }
        }
    }

    Section {
        caption: "Type scale" + (Qv.desktop ? " (compact)" : " (regular)")
        width: Math.min(sheet.width - 48, 760)
        Repeater {
            model: [["display small", Qv.DisplaySmall], ["headline medium", Qv.HeadlineMedium],
                ["headline small", Qv.HeadlineSmall], ["title large", Qv.TitleLarge],
                ["title medium", Qv.TitleMedium], ["title small", Qv.TitleSmall], ["body large", Qv.BodyLarge],
                ["body medium", Qv.BodyMedium], ["body small", Qv.BodySmall], ["label large", Qv.LabelLarge],
                ["label medium", Qv.LabelMedium], ["label small", Qv.LabelSmall]]
            delegate: Row {
                required property var modelData
                spacing: 12
                QvText {
                    width: 130
                    text: modelData[0]
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    anchors.baseline: sample.baseline
                }
                QvText {
                    id: sample
                    width: Math.min(sheet.width - 48, 760) - 142
                    text: sheet.t("Physics · Chapter 4: Laws of Motion", "भौतिकी · अध्याय 4: गति के नियम")
                    textStyle: modelData[1]
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
