import QtQuick
import Quorvel

// One live class: soft red with "● LIVE" while on air, else white with its
// start; the class's title and its courses. A tap says `open`.
Item {
    id: root

    required property string materialId
    required property string title
    required property bool onAir
    required property string courses
    required property var startsAt
    // The start as words ("Today, 5:30 PM"), made by the tab.
    property string whenText
    signal open(string materialId)

    objectName: "live-card-" + materialId
    implicitHeight: row.implicitHeight + 28 + 10
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.open(root.materialId)
    Keys.onReturnPressed: root.open(root.materialId)
    Keys.onSpacePressed: root.open(root.materialId)

    Rectangle {
        width: parent.width
        height: parent.height - 10
        radius: Qv.tileRadius
        color: root.onAir ? Qv.liveSoft : "white"
        border.width: root.activeFocus ? 2 : 0
        border.color: Qv.violet
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: area.pressed ? Qt.rgba(0, 0, 0, 0.05) : "transparent"
        }

        Row {
            id: row
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
            Icon {
                name: "sensors_rounded"
                size: 24
                color: root.onAir ? Qv.danger : Qv.violet
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: row.width - 24 - 20 - 24
                anchors.verticalCenter: parent.verticalCenter
                QvText {
                    width: parent.width
                    text: root.title
                    textStyle: Qv.TitleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                Text {
                    objectName: "live-line-" + root.materialId
                    width: parent.width
                    text: root.onAir ? "● " + qsTr("LIVE") + " · " + root.courses : root.whenText + " · " + root.courses
                    textFormat: Text.PlainText
                    font: root.onAir ? Qv.fontWith(Qv.BodySmall, 0, 700) : Qv.font(Qv.BodySmall)
                    color: root.onAir ? Qv.danger : Qv.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Icon {
                name: "chevron_right_rounded"
                size: 24
                color: Qv.muted
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    MouseArea {
        id: area
        width: parent.width
        height: parent.height - 10
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open(root.materialId)
    }
}
