import QtQuick
import Quorvel

// The confirmation dialog over a page: side by side on a wide window,
// stacked on a narrow one.
Sheet {
    id: sheet

    title: "confirm"

    QvText {
        width: sheet.width - 48
        text: sheet.t("The page beneath the dialog.", "डायलॉग के नीचे का पेज।")
        textStyle: Qv.BodyLarge
    }

    // Asked once the sheet stands in its window, as a tap would ask it.
    Timer {
        running: true
        interval: 1
        onTriggered: sheet.ask()
    }

    function ask() {
        Dialogs.confirm(sheet, sheet.t("Leave the test?", "टेस्ट छोड़ें?"), sheet.t("Leave test", "टेस्ट छोड़ें"), {
            body: sheet.t("Your answers so far are saved.", "अब तक के आपके जवाब सहेजे गए हैं।"),
            danger: true
        });
    }
}
