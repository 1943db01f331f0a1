import QtQuick
import Quorvel

// Two messages in a row: only the second one shows.
Rectangle {
    id: root

    property string language: "en"

    function t(english, hindi) {
        return language === "hi" ? hindi : english;
    }

    color: Qv.canvas

    QvText {
        x: 24
        y: 24
        width: root.width - 48
        text: root.t("showMessage(“Saved”), then showMessage(“Link copied”):",
                     "showMessage(“सहेजा गया”), फिर showMessage(“लिंक कॉपी हुआ”):")
        textStyle: Qv.BodyLarge
    }

    SnackHost {}

    Component.onCompleted: {
        Kit.showMessage(root.t("Saved", "सहेजा गया"));
        Kit.showMessage(root.t("Link copied", "लिंक कॉपी हुआ"));
    }
}
