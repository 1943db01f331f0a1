import QtQuick
import Quorvel

// The desk header: the photo, the name with the coaching's tag and the
// phone, the three figures apart by thin rules, the "Edit profile" button;
// under a rule, the parent's line with the WhatsApp updates mark.
Column {
    id: root

    required property ProfileTabController controller

    objectName: "profile-desk-header"
    spacing: 14

    Item {
        width: root.width
        implicitHeight: Math.max(64, who.implicitHeight)

        MyPhotoButton {
            id: photo
            name: root.controller.name
            size: 64
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            id: who
            anchors.left: photo.right
            anchors.leftMargin: 16
            anchors.right: stats.left
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row {
                width: parent.width
                spacing: 10
                QvText {
                    objectName: "profile-name"
                    width: Math.min(implicitWidth, parent.width - (tag.visible ? tag.width + 10 : 0))
                    text: root.controller.name
                    textStyle: Qv.HeadlineSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Heading
                }
                Rectangle {
                    id: tag
                    objectName: "profile-coaching"
                    visible: root.controller.coachingLabel !== ""
                    width: tagText.implicitWidth + 16
                    height: tagText.implicitHeight + 6
                    radius: 4
                    color: Qv.violetSoft
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        id: tagText
                        anchors.centerIn: parent
                        text: root.controller.coachingLabel
                        textStyle: Qv.LabelMedium
                        color: Qv.violet
                        wrapMode: Text.NoWrap
                    }
                }
            }
            QvText {
                objectName: "profile-phone"
                visible: text !== ""
                width: parent.width
                text: root.controller.shownPhone
                textStyle: Qv.BodyMedium
                color: Qv.muted
            }
        }
        Row {
            id: stats
            anchors.right: edit.left
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            ProfileDeskStat {
                objectName: "profile-stat-streak"
                value: String(root.controller.streak)
                caption: qsTr("Day streak")
            }
            Rectangle {
                width: 1
                height: 36
                color: Qv.deskLine
                anchors.verticalCenter: parent.verticalCenter
            }
            ProfileDeskStat {
                objectName: "profile-stat-attendance"
                value: root.controller.attendance + "%"
                caption: qsTr("Attendance")
            }
            Rectangle {
                width: 1
                height: 36
                color: Qv.deskLine
                anchors.verticalCenter: parent.verticalCenter
            }
            ProfileDeskStat {
                objectName: "profile-stat-average"
                value: root.controller.average + "%"
                caption: qsTr("Avg score")
            }
        }
        DeskButton {
            id: edit
            objectName: "edit-profile"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Edit profile")
            iconName: "edit"
            onClicked: root.controller.editProfile()
        }
    }
    Rectangle {
        width: root.width
        height: 1
        color: Qv.deskLine
    }
    Row {
        objectName: "profile-parent"
        visible: root.controller.hasParent
        spacing: 8
        Icon {
            name: "family_restroom"
            size: 18
            color: Qv.muted
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            objectName: "profile-parent-line"
            text: qsTr("Parent") + ": " + root.controller.parentLine
            textStyle: Qv.BodyMedium
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            width: 12
            height: 1
        }
        Icon {
            name: "check_box"
            size: 18
            color: Qv.success
            anchors.verticalCenter: parent.verticalCenter
        }
        QvText {
            text: qsTr("WhatsApp updates")
            textStyle: Qv.BodyMedium
            color: Qv.muted
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Rectangle {
        visible: root.controller.hasParent
        width: root.width
        height: 1
        color: Qv.deskLine
    }
}
