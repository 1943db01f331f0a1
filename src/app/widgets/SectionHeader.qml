import QtQuick
import QtQuick.Layouts
import Quorvel

// The heading of a section: optional icon, the title (one line), an optional
// pill, and at the right end a link when `actionLabel` is given, which says
// `actionTapped`.
Item {
    id: root

    required property string title
    property string actionLabel
    signal actionTapped
    property string actionKey
    property Component icon: null
    property Component pill: null
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding

    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    implicitWidth: row.implicitWidth + leftPadding + rightPadding

    RowLayout {
        id: row
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 0

        Loader {
            active: root.icon !== null
            visible: active
            sourceComponent: root.icon
            Layout.rightMargin: 6
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            QvText {
                text: root.title
                textStyle: Qv.TitleLarge
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: 0
            }
            Loader {
                id: pillLoader
                active: root.pill !== null
                visible: active
                sourceComponent: root.pill
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Pressable {
            visible: root.actionLabel !== ""
            objectName: root.actionKey
            tappable: true
            onTapped: root.actionTapped()
            Accessible.onPressAction: root.actionTapped()
            Layout.leftMargin: 12
            Accessible.role: Accessible.Link
            Accessible.name: root.actionLabel

            Row {
                spacing: 2
                Text {
                    text: root.actionLabel
                    textFormat: Text.PlainText
                    font: Qv.font(Qv.LabelMedium)
                    color: Qv.violet
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    name: "arrow_forward_rounded"
                    size: 16
                    color: Qv.violet
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
