import QtQuick
import Quorvel

// One "To do" row: the tinted glyph, the title over its line, and an
// outlined button; a tap anywhere on the row does what the button does.
Item {
    id: root

    required property todoEntry row
    property bool divider: false
    signal open

    readonly property int kind: row.kind
    readonly property var looks: [
        {glyph: "timer", tint: Qv.amber},
        {glyph: "event", tint: Qv.teal},
        {glyph: "assignment", tint: Qv.coral},
        {glyph: "quiz", tint: Qv.violet},
        {glyph: "account_balance_wallet", tint: row.overdue ? Qv.danger : Qv.amber}
    ]

    objectName: kind === 2 ? "today-assignment-" + row.id : "today-todo-" + kind + "-" + row.id
    implicitHeight: 64

    Rectangle {
        visible: root.divider
        width: parent.width
        height: 1
        color: Qv.deskLine
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
    }
    Icon {
        id: glyph
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: root.looks[root.kind].glyph
        size: 20
        color: root.looks[root.kind].tint
    }
    Column {
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.right: action.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        QvText {
            id: title
            objectName: "todo-title"
            width: parent.width
            text: {
                Kit.language;
                if (root.kind !== 4)
                    return root.row.title;
                return root.row.overdue ? qsTr("%1 overdue").arg(Kit.formatRupees(root.row.amount))
                                        : qsTr("%1 due on %2").arg(Kit.formatRupees(root.row.amount))
                                              .arg(Kit.formatDate(root.row.when, Kit.language));
            }
            textStyle: Qv.BodyMedium
            fontWeight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        QvText {
            width: parent.width
            text: {
                Kit.language;
                switch (root.kind) {
                case 0:
                    return qsTr("Your answers are saved — carry on");
                case 1:
                    return qsTr("Closes %1").arg(Kit.formatDateTime(root.row.when, Kit.language));
                case 2:
                    return Kit.formatDateTime(root.row.when, Kit.language);
                case 3:
                    return root.row.questions === 1 ? qsTr("1 question") : qsTr("%1 questions").arg(root.row.questions);
                default:
                    return root.row.courseTitle;
                }
            }
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    DeskButton {
        id: action
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: {
            Kit.language;
            return [qsTr("Resume"), qsTr("Start"), qsTr("Open"), qsTr("Start"), qsTr("View")][root.kind];
        }
        // What it acts on: the rows' buttons are alike.
        Accessible.description: title.text
        onClicked: root.open()
    }
}
