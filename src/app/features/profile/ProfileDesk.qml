import QtQuick
import Quorvel

// The "Me" tab in the desktop build: the header with the figures, the menu
// groups side by side, and the footer with the social links, the by-line
// and the sign-out button; at most 1400 wide.
DeskPage {
    id: root

    required property ProfileTabController controller
    signal signOutAsked

    objectName: "profileDesk"

    Item {
        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: Math.min(parent.width, 1400)
            x: (parent.width - width) / 2
            spacing: 24

            ProfileDeskHeader {
                width: parent.width
                controller: root.controller
            }
            CompleteProfileCard {
                width: parent.width
                leftInset: 0
                rightInset: 0
                bottomInset: 0
            }
            ProfileMenuGroups {
                width: parent.width
                controller: root.controller
                desk: true
            }
            Column {
                width: parent.width
                spacing: 14
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qv.deskLine
                }
                Item {
                    width: parent.width
                    implicitHeight: Math.max(social.implicitHeight, footerEnd.implicitHeight)

                    SocialLinksRow {
                        id: social
                        width: Math.min(implicitWidth, parent.width / 2)
                        desk: true
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Row {
                        id: footerEnd
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 16
                        QvText {
                            objectName: "profile-by-line"
                            width: Math.min(implicitWidth, column.width / 2)
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: root.controller.byLine
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 2
                        }
                        DeskButton {
                            objectName: "sign-out"
                            visible: root.controller.signedIn
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Sign out")
                            iconName: "logout"
                            onClicked: root.signOutAsked()
                        }
                    }
                }
            }
        }
    }
}
