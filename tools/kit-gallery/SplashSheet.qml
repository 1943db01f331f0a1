import QtQuick
import Quorvel

// The brand splash over a page, at one moment of its run.
Item {
    id: root

    property string language: "en"
    readonly property bool ready: splash.started

    QvText {
        anchors.centerIn: parent
        text: root.language === "hi" ? "नीचे का पेज" : "The page beneath"
        textStyle: Qv.HeadlineMedium
    }
    BrandSplash {
        id: splash
    }
}
