import QtQuick
import Quorvel

// One step of the instalment schedule: the status circle on a time line to
// the next step, the title over its due date, and the amount over the
// status.
Item {
    id: root

    required property feesInstalmentRow instalment
    required property bool last

    implicitHeight: Math.max(circle.height, texts.implicitHeight, amounts.implicitHeight) + (last ? 0 : 18)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.instalment.title + ", " + root.instalment.amount + ", " + root.instalment.statusLabel

    Rectangle {
        id: circle
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(root.instalment.color.r, root.instalment.color.g, root.instalment.color.b, 0.14)
        Icon {
            anchors.centerIn: parent
            name: root.instalment.icon
            size: 16
            color: root.instalment.color
        }
    }
    Rectangle {
        visible: !root.last
        x: circle.width / 2 - 1
        y: circle.height
        width: 2
        height: root.height - circle.height
        color: Qv.line
    }
    Column {
        id: texts
        anchors.left: circle.right
        anchors.leftMargin: 12
        anchors.right: amounts.left
        anchors.rightMargin: 10
        spacing: 2

        QvText {
            width: parent.width
            text: root.instalment.title
            textStyle: Qv.TitleSmall
            color: Qv.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
        QvText {
            width: parent.width
            visible: text !== ""
            text: root.instalment.due
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
    Column {
        id: amounts
        anchors.right: parent.right
        spacing: 2

        QvText {
            anchors.right: parent.right
            text: root.instalment.amount
            textStyle: Qv.TitleSmall
            color: Qv.ink
            Accessible.ignored: true
        }
        QvText {
            objectName: "instalment-status"
            anchors.right: parent.right
            text: root.instalment.statusLabel
            textStyle: Qv.LabelMedium
            color: root.instalment.color
            Accessible.ignored: true
        }
    }
}
