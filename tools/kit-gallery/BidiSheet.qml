import QtQuick
import Quorvel

// Text people wrote in several scripts: each paragraph in its own
// direction, and the same text cut to two lines.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)
    readonly property string mixed: "کل صبح دس بجے ٹیسٹ ہوگا\n\nTomorrow's test starts at 10 am.\n"
        + "कल सुबह दस बजे टेस्ट होगा।\nاختبار الغد في الساعة العاشرة"

    title: "Bidirectional text"

    Section {
        caption: "BidiText, four scripts"
        width: sheet.column
        Rectangle {
            width: sheet.column
            height: full.height + 32
            radius: Qv.cardRadius
            color: "white"
            BidiText {
                id: full
                x: 16
                y: 16
                width: parent.width - 32
                text: sheet.mixed
            }
        }
    }
    Section {
        caption: "BidiText, maxLines 2"
        width: sheet.column
        Rectangle {
            width: sheet.column
            height: cut.height + 32
            radius: Qv.cardRadius
            color: "white"
            BidiText {
                id: cut
                x: 16
                y: 16
                width: parent.width - 32
                maxLines: 2
                text: sheet.mixed
            }
        }
    }
}
