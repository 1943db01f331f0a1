import QtQuick
import Quorvel

// The earlier hand-ins, folded until opened: a row for each, and a tap on
// one with files opens its first file.
QvCard {
    id: root

    required property AssignmentScreenController controller
    property bool open: false

    objectName: "assignment-history"
    padding: 8

    Column {
        Item {
            objectName: "assignment-history-toggle"
            width: parent.width
            implicitHeight: 44
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.controller.historyTitle
            Accessible.onPressAction: root.open = !root.open
            Keys.onReturnPressed: root.open = !root.open
            Keys.onSpacePressed: root.open = !root.open

            QvText {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                text: root.controller.historyTitle
                textStyle: Qv.TitleSmall
                Accessible.ignored: true
            }
            Icon {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                name: root.open ? "expand_less" : "expand_more"
                color: Qv.muted
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.open = !root.open
            }
        }
        Repeater {
            model: root.open ? root.controller.history : []
            delegate: Item {
                id: row

                required property var modelData
                required property int index

                objectName: "assignment-history-" + index
                width: parent.width
                implicitHeight: lines.implicitHeight + 16
                activeFocusOnTab: modelData.hasFiles
                Accessible.role: modelData.hasFiles ? Accessible.Button : Accessible.StaticText
                Accessible.name: modelData.title + ", " + modelData.subtitle
                Accessible.onPressAction: root.controller.openHistory(index)
                Keys.onReturnPressed: root.controller.openHistory(index)

                Column {
                    id: lines
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 2
                    QvText {
                        width: parent.width
                        text: row.modelData.title
                        textStyle: Qv.BodyMedium
                        fontWeight: Font.DemiBold
                        Accessible.ignored: true
                    }
                    QvText {
                        width: parent.width
                        text: row.modelData.subtitle
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        Accessible.ignored: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: row.modelData.hasFiles
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: root.controller.openHistory(row.index)
                }
            }
        }
    }
}
