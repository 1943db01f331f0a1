import QtQuick
import QtQuick.Controls
import Quorvel

// The yes/no confirmation dialog that `Dialogs.confirm` opens. `decided`
// reports the choice once; closing without a choice counts as no.
Popup {
    id: root

    property string title
    property string body
    property string yes
    property string no
    property bool danger: false
    property bool reported: false

    readonly property string noLabel: no !== "" ? no : qsTr("Cancel")
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property bool sideBySide: Kit.buttonsFitSideBySide([yes, noLabel], Qv.font(Qv.LabelLarge), windowWidth)

    signal decided(bool confirmed)

    function report(confirmed) {
        if (reported)
            return;
        reported = true;
        decided(confirmed);
        close();
    }

    modal: true
    dim: true
    // The dialog takes the keyboard while open: Tab moves between its
    // buttons and Esc closes it (as no).
    focus: true
    anchors.centerIn: parent
    width: Math.min(Math.max(windowWidth - 80, 280), 560)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: report(false)

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
    }

    contentItem: Column {
        spacing: 0

        QvText {
            x: 24
            width: parent.width - 48
            topPadding: 24
            bottomPadding: 16
            text: root.title
            textStyle: Qv.TitleLarge
        }
        QvText {
            visible: root.body !== ""
            x: 24
            width: parent.width - 48
            bottomPadding: 24
            text: root.body
            textStyle: Qv.BodyMedium
            color: Qv.muted
        }
        Item {
            width: parent.width
            height: buttons.height + 24

            Item {
                id: buttons
                x: 24
                width: parent.width - 48
                height: root.sideBySide ? row.height : stacked.height

                Row {
                    id: row
                    objectName: "confirm-row"
                    visible: root.sideBySide
                    width: parent.width
                    spacing: 12
                    QvButton {
                        objectName: root.sideBySide ? "confirm-no" : ""
                        kind: "outlined"
                        width: (row.width - 12) / 2
                        text: root.noLabel
                        onClicked: root.report(false)
                    }
                    QvButton {
                        objectName: root.sideBySide ? "confirm-yes" : ""
                        width: (row.width - 12) / 2
                        text: root.yes
                        fill: root.danger ? Qv.danger : Qv.violet
                        onClicked: root.report(true)
                    }
                }
                Column {
                    id: stacked
                    objectName: "confirm-stacked"
                    visible: !root.sideBySide
                    width: parent.width
                    spacing: 10
                    QvButton {
                        objectName: root.sideBySide ? "" : "confirm-yes"
                        width: stacked.width
                        text: root.yes
                        fill: root.danger ? Qv.danger : Qv.violet
                        onClicked: root.report(true)
                    }
                    QvButton {
                        objectName: root.sideBySide ? "" : "confirm-no"
                        kind: "outlined"
                        width: stacked.width
                        text: root.noLabel
                        onClicked: root.report(false)
                    }
                }
            }
        }
    }
}
