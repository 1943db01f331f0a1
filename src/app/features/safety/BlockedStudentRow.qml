import QtQuick
import Quorvel

// One blocked student: the avatar, the name and "Unblock".
Item {
    id: row

    required property string studentId
    required property string name
    signal unblock

    objectName: "blocked-" + studentId
    height: 56

    Avatar {
        id: avatar
        anchors.verticalCenter: parent.verticalCenter
        name: row.name
        size: 36
    }
    QvText {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: button.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        textStyle: Qv.BodyLarge
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    QvButton {
        id: button
        objectName: "unblock-" + row.studentId
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        kind: "text"
        text: qsTr("Unblock")
        Accessible.name: qsTr("Unblock %1").arg(row.name)
        onClicked: row.unblock()
    }
}
