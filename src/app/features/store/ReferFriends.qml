import QtQuick
import Quorvel

// The friends who joined with the student's code: three counters, then a
// row per friend (their avatar, name, day joined, status and reward code),
// or a line that says none joined yet.
Column {
    id: root

    required property ReferController referral

    spacing: 12

    QvCard {
        objectName: "refer-stats"
        width: root.width
        padding: 16

        Row {
            id: stats
            readonly property real third: (root.width - 32) / 3

            Stat {
                width: stats.third
                value: root.referral.joined
                label: qsTr("Joined")
                onDark: false
                suffix: ""
            }
            Stat {
                width: stats.third
                value: root.referral.purchased
                label: qsTr("Bought")
                onDark: false
                suffix: ""
            }
            Stat {
                width: stats.third
                value: root.referral.rewardsEarned
                label: qsTr("Rewards")
                onDark: false
                suffix: ""
            }
        }
    }
    QvText {
        objectName: "refer-no-friends"
        visible: root.referral.friends.length === 0
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("No friends yet — share your code to start.")
        color: Qv.muted
    }
    QvCard {
        objectName: "refer-friends"
        visible: root.referral.friends.length > 0
        width: root.width
        padding: 0

        Column {
            Repeater {
                model: root.referral.friends
                delegate: Item {
                    id: row
                    required property referredFriendRow modelData
                    required property int index
                    width: root.width
                    implicitHeight: Math.max(who.implicitHeight, status.implicitHeight, 46) + 24

                    Rectangle {
                        visible: row.index > 0
                        x: 64
                        width: parent.width - 64 - 16
                        height: 1
                        color: Qv.line
                    }
                    Avatar {
                        id: avatar
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.name
                        size: 46
                    }
                    Column {
                        id: who
                        anchors.left: avatar.right
                        anchors.leftMargin: 12
                        anchors.right: status.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter

                        QvText {
                            width: who.width
                            text: row.modelData.name
                            textStyle: Qv.TitleSmall
                            fontWeight: 700
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        QvText {
                            visible: row.modelData.joinedOn !== ""
                            text: row.modelData.joinedOn
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                    }
                    Column {
                        id: status
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Pill {
                            anchors.right: parent.right
                            label: row.modelData.status
                            textColor: row.modelData.statusColour
                            small: true
                        }
                        Text {
                            visible: row.modelData.rewardCode !== ""
                            anchors.right: parent.right
                            text: row.modelData.rewardCode
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            font.pixelSize: Qv.font(Qv.LabelSmall).pixelSize
                            color: Qv.muted
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }
}
