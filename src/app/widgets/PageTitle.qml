import QtQuick
import Quorvel

// The title block at the top of a tab page, with an optional overline.
Item {
    id: root

    required property string title
    property string overline

    implicitHeight: column.implicitHeight + 12 + 4
    implicitWidth: column.implicitWidth + 40

    Column {
        id: column
        x: 20
        y: 12
        width: root.width - 40
        spacing: 0

        Overline {
            visible: root.overline !== ""
            text: root.overline
            color: Qv.muted
            width: parent.width
        }
        QvText {
            width: parent.width
            text: root.title
            textStyle: Qv.HeadlineMedium
        }
    }
}
