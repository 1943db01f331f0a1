import QtQuick
import QtQuick.Controls
import Quorvel

// Picks a country: a dialog on wide windows, a bottom sheet with a drag
// handle on narrow ones. `picked` gives the tapped row's ISO code; closing
// it any other way picks nothing.
Popup {
    id: root

    property string currentIso
    property bool wide: false
    signal picked(string iso)

    // The screen that opened it, which fills the window.
    readonly property Item host: parent
    readonly property real hostWidth: host ? host.width : 0
    readonly property real hostHeight: host ? host.height : 0

    objectName: "country-picker"
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20
    topPadding: wide ? 20 : 12

    width: wide ? Math.min(420 + leftPadding + rightPadding, hostWidth - 32)
                : (Qv.sheetMaxWidth > 0 ? Math.min(Qv.sheetMaxWidth, hostWidth) : hostWidth)
    height: wide ? Math.min(560 + topPadding + bottomPadding, hostHeight - 32) : hostHeight * 0.8
    x: (hostWidth - width) / 2
    y: wide ? (hostHeight - height) / 2 : hostHeight - height

    background: Rectangle {
        color: "white"
        radius: root.wide ? (Qv.desktop ? 10 : 24) : Qv.dialogRadius
        // A sheet's lower corners sit on the window's edge.
        Rectangle {
            visible: !root.wide
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Column {
        spacing: 12

        // The sheet's handle: dragging it down far enough closes the sheet.
        Item {
            visible: !root.wide
            width: parent.width
            height: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 4
                radius: 2
                color: Qv.line
            }
            DragHandler {
                property real pulled: 0

                target: null
                xAxis.enabled: false
                margin: 12
                onTranslationChanged: {
                    if (active)
                        pulled = translation.y;
                }
                onActiveChanged: {
                    if (!active && pulled > 80)
                        root.close();
                    pulled = 0;
                }
            }
        }

        CountryList {
            width: parent.width
            height: parent.height - (root.wide ? 0 : 16)
            currentIso: root.currentIso
            focusSearch: root.wide
            onPicked: iso => {
                root.picked(iso);
                root.close();
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: root.wide ? "opacity" : "y"
            from: root.wide ? 0 : root.hostHeight
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
}
