import QtQuick
import Quorvel

// The "Me" tab outside the desktop build: the title, the hero card with the
// figures, the parent card, the menu, the social links, the sign-out button
// and the app's name, in one scrolling column.
ContentWidth {
    id: root

    required property ProfileTabController controller
    signal signOutAsked

    objectName: "profilePhone"
    maxWidth: 1100

    Flickable {
        id: scroller
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: scroller.width
            spacing: 0

            PageTitle {
                width: parent.width
                title: qsTr("Profile")
            }
            Entrance {
                width: parent.width
                index: 0
                ProfileHero {
                    controller: root.controller
                }
            }
            CompleteProfileCard {
                width: parent.width
                topInset: 16
                bottomInset: 0
            }
            Entrance {
                width: parent.width
                index: 1
                visible: root.controller.hasParent
                Item {
                    implicitHeight: parentCard.implicitHeight + 16
                    QvCard {
                        id: parentCard
                        objectName: "profile-parent"
                        x: 20
                        y: 16
                        width: parent.width - 40
                        padding: 14
                        Row {
                            spacing: 12
                            IconBadge {
                                icon: "family_restroom"
                                tone: Qv.violet
                                size: 42
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Column {
                                width: parentCard.width - 28 - 42 - 12 - whatsApp.width - 12
                                anchors.verticalCenter: parent.verticalCenter
                                QvText {
                                    text: qsTr("Parent")
                                    textStyle: Qv.BodySmall
                                    color: Qv.muted
                                }
                                QvText {
                                    objectName: "profile-parent-line"
                                    width: parent.width
                                    text: root.controller.parentLine
                                    textStyle: Qv.TitleSmall
                                    elide: Text.ElideRight
                                    maximumLineCount: 2
                                }
                            }
                            Pill {
                                id: whatsApp
                                label: qsTr("WhatsApp updates")
                                textColor: Qv.success
                                small: true
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
            ProfileMenuGroups {
                width: parent.width
                controller: root.controller
                desk: false
            }
            SocialLinksRow {
                width: parent.width
                desk: false
                topPadding: 24
            }
            Entrance {
                width: parent.width
                index: 6
                visible: root.controller.signedIn
                Item {
                    implicitHeight: signOut.height + 24
                    Pressable {
                        id: signOut
                        objectName: "sign-out"
                        x: 20
                        y: 24
                        width: parent.width - 40
                        height: 52
                        tappable: true
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Sign out")
                        Accessible.onPressAction: root.signOutAsked()
                        Keys.onReturnPressed: root.signOutAsked()
                        Keys.onSpacePressed: root.signOutAsked()
                        onTapped: root.signOutAsked()

                        Rectangle {
                            radius: 14
                            color: Qv.dangerSoft
                            border.width: signOut.activeFocus ? 2 : 0
                            border.color: Qv.danger
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                Icon {
                                    name: "logout"
                                    size: 20
                                    color: Qv.danger
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                QvText {
                                    text: qsTr("Sign out")
                                    textStyle: Qv.LabelLarge
                                    color: Qv.danger
                                    anchors.verticalCenter: parent.verticalCenter
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }
            }
            QvText {
                objectName: "profile-brand-line"
                width: parent.width
                topPadding: 16
                bottomPadding: 8
                horizontalAlignment: Text.AlignHCenter
                text: root.controller.brandName
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
            NavClearance {}
        }
    }
}
