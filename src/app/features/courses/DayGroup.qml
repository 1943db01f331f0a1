import QtQuick
import Quorvel

// One day of the study plan: its long date (violet on today and the chosen
// day, with a "Today" pill on today) and a card per entry with its status
// mark, topic, kind, day number, "Pending" when overdue, and book. A tap on
// a card says `opened` with the entry's id.
Column {
    id: root

    required property planDayGroup group
    signal opened(string entryId)

    objectName: "plan-group-" + group.key
    spacing: 8

    Row {
        spacing: 8
        width: parent.width

        QvText {
            width: Math.min(implicitWidth, root.width - (todayPill.visible ? todayPill.width + 8 : 0))
            anchors.verticalCenter: parent.verticalCenter
            text: root.group.title
            textStyle: Qv.TitleSmall
            fontWeight: Font.Bold
            color: root.group.today || root.group.selected ? Qv.violet : Qv.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Pill {
            id: todayPill
            anchors.verticalCenter: parent.verticalCenter
            visible: root.group.today
            small: true
            label: qsTr("Today")
            textColor: Qv.violet
        }
    }
    Repeater {
        model: root.group.entries
        delegate: QvCard {
            id: card
            required property planEntryRow modelData

            objectName: "plan-entry-" + modelData.entryId
            width: root.width
            padding: 14
            radius: Qv.tileRadius
            color: root.group.today ? Qv.violetSoft : "white"
            tappable: true
            Accessible.name: modelData.topic
            onTapped: root.opened(card.modelData.entryId)

            Item {
                implicitHeight: Math.max(22, texts.implicitHeight)

                Icon {
                    id: mark
                    objectName: "plan-mark-" + card.modelData.mark
                    name: card.modelData.mark === "done" ? "check_circle_rounded"
                        : card.modelData.mark === "overdue" ? "error_outline_rounded" : "radio_button_unchecked_rounded"
                    size: 22
                    color: card.modelData.mark === "done" ? Qv.success : card.modelData.mark === "overdue" ? Qv.danger : Qv.muted
                }
                Column {
                    id: texts
                    anchors.left: mark.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    spacing: 6

                    QvText {
                        width: parent.width
                        text: card.modelData.topic
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Pill {
                            small: true
                            label: card.modelData.kindLabel
                            icon: card.modelData.kindIcon
                            textColor: card.modelData.kindColour
                        }
                        QvText {
                            visible: card.modelData.dayText !== ""
                            text: card.modelData.dayText
                            textStyle: Qv.LabelMedium
                            color: Qv.muted
                            wrapMode: Text.NoWrap
                        }
                        QvText {
                            objectName: "plan-pending"
                            visible: card.modelData.mark === "overdue"
                            text: qsTr("Pending")
                            textStyle: Qv.LabelMedium
                            color: Qv.danger
                            wrapMode: Text.NoWrap
                        }
                    }
                    QvText {
                        width: parent.width
                        visible: card.modelData.book !== ""
                        text: card.modelData.book
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                }
            }
        }
    }
}
