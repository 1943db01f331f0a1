import QtQuick
import Quorvel

// Empty states, the illustrations, the loading skeleton, the aurora
// background and a confetti burst.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)

    title: "Empty states and decorations"

    Section {
        caption: "EmptyState, full"
        width: sheet.column
        EmptyState {
            width: sheet.column
            art: "books"
            title: sheet.t("No courses yet", "अभी कोई कोर्स नहीं")
            body: sheet.t("Courses you join will show here.", "जिन कोर्स से आप जुड़ेंगे, वे यहाँ दिखेंगे।")
            actionLabel: sheet.t("Browse the store", "स्टोर देखें")
        }
    }
    Section {
        caption: "EmptyState, compact, title only"
        width: sheet.column
        EmptyState {
            width: sheet.column
            art: "bell"
            compact: true
            title: sheet.t("No notifications", "कोई सूचना नहीं")
        }
    }
    Section {
        caption: "Illustration, every art"
        width: sheet.column
        Flow {
            width: sheet.column
            spacing: 4
            Repeater {
                model: ["books", "video", "bell", "offline", "empty", "trophy", "calendar", "wallet", "doubt"]
                delegate: Column {
                    required property string modelData
                    Illustration {
                        art: modelData
                        size: 120
                        width: 120
                        height: 120
                    }
                    QvText {
                        width: 120
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                    }
                }
            }
        }
    }
    Section {
        caption: "Skeleton 120, 80, 80"
        width: sheet.column
        Skeleton {
            width: sheet.column
            height: 340
            heights: [120, 80, 80]
        }
    }
    Section {
        caption: "Aurora, intensity 0 and 1"
        width: sheet.column
        Repeater {
            model: [0, 1]
            delegate: Aurora {
                id: aurora
                required property real modelData
                width: sheet.column
                height: 150
                intensity: modelData
                radius: Qv.cardRadius
                roundTop: modelData === 1
                QvText {
                    text: sheet.t("Intensity ", "तीव्रता ") + aurora.modelData
                    color: "white"
                    textStyle: Qv.HeadlineSmall
                    leftPadding: 20
                    topPadding: 20
                }
            }
        }
    }
    Section {
        caption: "Confetti at 0.7 s of 2.6 s"
        width: sheet.column
        Rectangle {
            width: sheet.column
            height: 220
            radius: Qv.cardRadius
            color: "white"
            Confetti {
                anchors.fill: parent
            }
        }
    }
}
