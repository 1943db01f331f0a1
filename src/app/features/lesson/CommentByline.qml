import QtQuick
import Quorvel

// Who wrote a comment or reply and when: the name in bold, "Tutor" for the
// coaching's staff, "You" for the student's own, and how long ago.
Flow {
    id: root

    property string name
    property date at
    property bool mine: false
    property bool staff: false

    spacing: 6

    QvText {
        visible: root.name !== ""
        text: root.name
        textStyle: Qv.LabelLarge
    }
    Pill {
        visible: root.staff
        label: qsTr("Tutor")
        icon: "school"
        textColor: Qv.violet
        small: true
    }
    Pill {
        visible: root.mine
        label: qsTr("You")
        textColor: Qv.teal
        small: true
    }
    QvText {
        text: Kit.timeAgo(root.at, Kit.language)
        textStyle: Qv.BodySmall
        color: Qv.muted
    }
}
