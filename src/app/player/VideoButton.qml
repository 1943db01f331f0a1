import QtQuick
import QtQuick.Controls
import Quorvel

// An icon button of the control bar: a white icon in a 36 by 36 box, its
// tooltip as its accessible name.
AbstractButton {
    id: root

    property string iconName
    property real iconSize: 22
    property string tip

    implicitWidth: 36
    implicitHeight: 36
    padding: 0
    hoverEnabled: true
    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: "white"
    }
    background: Item {}
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: tip
}
