import QtQuick
import Quorvel

// One person of a member list: photo, name ("You" for the student), course
// and the admin mark. Not tappable.
Item {
    id: root

    required property chatPeer peer
    property bool divided: false

    objectName: "member-" + peer.studentId
    width: parent ? parent.width : 0
    implicitHeight: Math.max(42, texts.implicitHeight) + 18
    Accessible.role: Accessible.StaticText
    Accessible.name: nameText.text + (courseText.visible ? ", " + courseText.text : "") + (admin.visible ? ", " + admin.text : "")

    Rectangle {
        visible: root.divided
        x: 16
        width: parent.width - 16
        height: 1
        color: ChatInfoLook.line
    }
    PhotoAvatar {
        id: face
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        name: root.peer.name
        photoUrl: root.peer.photoUrl
        size: 42
        Accessible.ignored: true
    }
    Column {
        id: texts
        anchors.left: face.right
        anchors.leftMargin: 14
        anchors.right: admin.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        QvText {
            id: nameText
            width: parent.width
            text: root.peer.isMe ? qsTr("You") : root.peer.name
            textStyle: Qv.BodyLarge
            fontWeight: 600
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        QvText {
            id: courseText
            width: parent.width
            visible: root.peer.courseTitle !== ""
            text: root.peer.courseTitle
            textStyle: Qv.BodySmall
            color: ChatInfoLook.secondary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    QvText {
        id: admin
        objectName: "member-admin-" + root.peer.studentId
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.peer.isAdmin
        text: root.peer.isAdmin ? qsTr("Admin") : ""
        textStyle: Qv.LabelMedium
        color: ChatInfoLook.secondary
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
