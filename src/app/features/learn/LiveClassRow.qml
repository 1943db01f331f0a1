import QtQuick
import Quorvel

// One live class: a status line ("● LIVE" on air, else when it starts), a
// thumbnail whose colour and mark tell on air, past and recorded apart, the
// title and the course, "Watch recording" when there is one, and a chevron.
// A tap says `open`.
QvCard {
    id: root

    required property string materialId
    required property string title
    required property string courseTitle
    required property bool onAir
    required property bool past
    required property bool recorded
    // "" without a known start.
    required property string whenText
    signal open

    readonly property string status: onAir ? "● " + qsTr("LIVE") : whenText

    objectName: "live-row-" + materialId
    padding: 12
    tappable: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title + (courseTitle !== "" ? ", " + courseTitle : "") + (status !== "" ? ", " + status : "")
    Accessible.onPressAction: root.open()
    Keys.onReturnPressed: root.open()
    Keys.onSpacePressed: root.open()
    onTapped: root.open()

    Item {
        implicitHeight: Math.max(56, texts.implicitHeight)

        Rectangle {
            id: thumb
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 14
            color: root.onAir ? Qv.liveSoft : root.past ? Qv.violetSoft : "white"
            border.width: 1
            border.color: root.onAir ? Qt.rgba(Qv.danger.r, Qv.danger.g, Qv.danger.b, 0.2)
                                     : Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.2)
            Icon {
                anchors.centerIn: parent
                name: root.recorded ? "play_circle_filled" : root.past ? "history_rounded" : "sensors_rounded"
                size: 28
                color: root.onAir ? Qv.danger : Qv.violet
            }
        }
        Column {
            id: texts
            anchors.left: thumb.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            QvText {
                width: parent.width
                text: root.title
                textStyle: Qv.TitleSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QvText {
                width: parent.width
                text: root.courseTitle
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            QvText {
                objectName: "live-row-status-" + root.materialId
                visible: root.status !== ""
                width: parent.width
                text: root.status
                textStyle: Qv.LabelMedium
                fontWeight: root.onAir ? Font.Bold : Font.Normal
                color: root.onAir ? Qv.danger : Qv.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            QvText {
                objectName: "live-row-recording-" + root.materialId
                visible: root.recorded
                text: qsTr("Watch recording")
                textStyle: Qv.LabelMedium
                fontWeight: Font.Bold
                color: Qv.coral
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right_rounded"
            size: 22
            color: Qv.faint
        }
    }
}
