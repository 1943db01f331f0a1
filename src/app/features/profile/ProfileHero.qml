import QtQuick
import Quorvel

// The phone layout's hero card on the aurora: the photo, the name, the
// phone line and the coaching, the edit button, the paused-account banner
// and the three figures.
Item {
    id: root

    required property ProfileTabController controller

    implicitHeight: card.implicitHeight + 8

    Aurora {
        id: card
        objectName: "profile-hero"
        x: 20
        y: 8
        width: parent.width - 40
        radius: 24

        Column {
            padding: 20
            spacing: 16

            Row {
                spacing: 14
                width: card.width - 40

                MyPhotoButton {
                    name: root.controller.name
                    size: 72
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    width: parent.width - 72 - 44 - 28
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    QvText {
                        objectName: "profile-name"
                        width: parent.width
                        text: root.controller.name
                        textStyle: Qv.TitleLarge
                        color: "white"
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                    QvText {
                        objectName: "profile-phone"
                        width: parent.width
                        text: root.controller.phone
                        textStyle: Qv.BodySmall
                        color: Qt.rgba(1, 1, 1, 0.75)
                    }
                    Pill {
                        objectName: "profile-coaching"
                        label: root.controller.coachingLabel
                        icon: "school"
                        textColor: "white"
                        background: Qt.rgba(1, 1, 1, 0.16)
                        small: true
                    }
                }
                GlassButton {
                    objectName: "edit-profile"
                    icon: "edit"
                    tooltip: qsTr("Edit profile")
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: root.controller.editProfile()
                }
            }
            Pill {
                objectName: "profile-suspended"
                visible: root.controller.suspended
                label: qsTr("Your coaching has paused your account.")
                icon: "pause_circle"
                textColor: "white"
                background: Qv.coral
                small: false
            }
            Row {
                id: stats
                readonly property real cell: (card.width - 40) / 3
                width: card.width - 40
                Item {
                    width: stats.cell
                    implicitHeight: streakStat.implicitHeight
                    Stat {
                        id: streakStat
                        objectName: "profile-stat-streak"
                        anchors.horizontalCenter: parent.horizontalCenter
                        value: root.controller.streak
                        label: qsTr("Day streak")
                        suffix: ""
                        onDark: true
                    }
                }
                Item {
                    width: stats.cell
                    implicitHeight: attendanceStat.implicitHeight
                    Stat {
                        id: attendanceStat
                        objectName: "profile-stat-attendance"
                        anchors.horizontalCenter: parent.horizontalCenter
                        value: root.controller.attendance
                        label: qsTr("Attendance")
                        suffix: "%"
                        onDark: true
                    }
                }
                Item {
                    width: stats.cell
                    implicitHeight: averageStat.implicitHeight
                    Stat {
                        id: averageStat
                        objectName: "profile-stat-average"
                        anchors.horizontalCenter: parent.horizontalCenter
                        value: root.controller.average
                        label: qsTr("Avg score")
                        suffix: "%"
                        onDark: true
                    }
                }
            }
        }
    }
}
