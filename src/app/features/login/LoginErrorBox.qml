import QtQuick
import QtQuick.Layouts
import Quorvel

// The error of the current sign-in step; it grows in and shrinks away.
Item {
    id: root

    required property string error

    implicitHeight: error !== "" ? box.implicitHeight : 0
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    Rectangle {
        id: box
        width: parent.width
        implicitHeight: row.implicitHeight + 24
        radius: Qv.tileRadius
        color: Qv.errorFill
        visible: root.error !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.error

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10

            Icon {
                name: "error_outline"
                size: 20
                color: Qv.danger
                Layout.alignment: Qt.AlignTop
            }
            QvText {
                objectName: "login-error"
                Layout.fillWidth: true
                color: Qv.danger
                text: root.error
            }
        }
    }
}
