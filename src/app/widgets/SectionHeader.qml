import QtQuick
import Quorvel

// The heading of a section: optional icon, the title (one line), an optional
// pill, and at the right end a link when `actionLabel` is given, which says
// `actionTapped`. The title takes what room is left and shortens only when
// it has to.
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

    readonly property real iconRoom: iconLoader.active ? iconLoader.width + 6 : 0
    readonly property real pillRoom: pillLoader.active ? pillLoader.width + 8 : 0
    readonly property real linkRoom: link.visible ? link.implicitWidth + 12 : 0
    readonly property real rowHeight: Math.max(titleText.implicitHeight, iconLoader.height, pillLoader.height,
        link.visible ? link.implicitHeight : 0)

    implicitHeight: rowHeight + topPadding + bottomPadding
    implicitWidth: leftPadding + iconRoom + titleText.implicitWidth + pillRoom + linkRoom + rightPadding

    Loader {
        id: iconLoader
        x: root.leftPadding
        y: root.topPadding + (root.rowHeight - height) / 2
        active: root.icon !== null
        visible: active
        sourceComponent: root.icon
    }
    QvText {
        id: titleText
        x: root.leftPadding + root.iconRoom
        y: root.topPadding + (root.rowHeight - height) / 2
        width: Math.max(0, Math.min(implicitWidth,
            root.width - root.leftPadding - root.rightPadding - root.iconRoom - root.pillRoom - root.linkRoom))
        text: root.title
        textStyle: Qv.TitleLarge
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Loader {
        id: pillLoader
        x: titleText.x + titleText.width + 8
        y: root.topPadding + (root.rowHeight - height) / 2
        active: root.pill !== null
        visible: active
        sourceComponent: root.pill
    }
    Pressable {
        id: link
        visible: root.actionLabel !== ""
        objectName: root.actionKey
        x: root.width - root.rightPadding - width
        y: root.topPadding + (root.rowHeight - height) / 2
        width: implicitWidth
        height: implicitHeight
        tappable: true
        activeFocusOnTab: visible
        Keys.onReturnPressed: root.actionTapped()
        Keys.onSpacePressed: root.actionTapped()
        onTapped: root.actionTapped()
        Accessible.onPressAction: root.actionTapped()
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
