import QtQuick
import Quorvel

// One page of the gallery: a title over sections that flow to the window's
// width. `t(english, hindi)` picks the gallery's own sample text.
Rectangle {
    id: root

    property string language: "en"
    // A router of the gallery's own, for views that link to other pages.
    property Router router: null
    property string title
    default property alias sections: flow.data

    function t(english, hindi) {
        return language === "hi" ? hindi : english;
    }

    color: Qv.canvas
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        QvText {
            width: parent.width
            text: root.title + "  ·  " + (root.language === "hi" ? "हिन्दी" : "English") + "  ·  "
                  + root.width + " × " + root.height
            textStyle: Qv.HeadlineSmall
        }
        Flow {
            id: flow
            width: parent.width
            spacing: 24
        }
    }
}
