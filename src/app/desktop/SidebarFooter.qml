import QtQuick
import QtQuick.Controls
import Quorvel

// The signed-in student at the foot of the sidebar and, expanded, the menu:
// edit profile, coachings (the picker), sign out (after a confirmation).
Item {
    id: root

    required property DeskSidebarController controller
    property bool collapsed: false

    function confirmSignOut() {
        if (!root.controller.signedIn)
            return;
        Dialogs.confirm(root, qsTr("Sign out of %1?").arg(root.controller.coachingLabel), qsTr("Sign out"), {
            danger: true
        }).then(confirmed => {
            if (confirmed)
                root.controller.signOut();
        });
    }

    function openMenu() {
        menuSlot.active = true;
        const menu = menuSlot.item as Menu;
        menu.popup(menuButton, 0, -menu.implicitHeight);
    }
    function openPicker() {
        pickerSlot.active = true;
        (pickerSlot.item as CoachingPicker).open();
    }

    implicitHeight: 56

    StudentPhoto {
        id: avatar
        x: root.collapsed ? (root.width - width) / 2 : 12
        anchors.verticalCenter: parent.verticalCenter
        name: root.controller.studentName
        size: 34
    }
    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 10
        anchors.right: menuButton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.collapsed

        Text {
            objectName: "sidebar-student"
            width: parent.width
            text: root.controller.studentName
            textFormat: Text.PlainText
            font: Qv.font(Qv.TitleSmall)
            color: Qv.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "sidebar-phone"
            width: parent.width
            visible: text !== ""
            text: root.controller.phone
            textFormat: Text.PlainText
            font: Qv.fontWith(Qv.BodySmall, 11.5, 400)
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    QvButton {
        id: menuButton
        objectName: "desk-me-menu"
        visible: !root.collapsed
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        kind: "text"
        iconName: "more_vert"
        leftPadding: 6
        rightPadding: 6
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: root.controller.studentName
        onClicked: root.openMenu()
    }

    // The menu and the coaching picker are made the first time they are
    // asked for: as popups they would otherwise be built, every entry of
    // them, with each sidebar.
    Loader {
        id: menuSlot
        active: false
        sourceComponent: Menu {
            objectName: "desk-me-menu-list"

            MenuItem {
                objectName: "desk-menu-profile"
                height: 48
                text: qsTr("Edit profile")
                onTriggered: root.controller.editProfile()
            }
            MenuItem {
                objectName: "desk-menu-coachings"
                height: 48
                text: qsTr("Coachings")
                onTriggered: root.openPicker()
            }
            MenuItem {
                id: signOutItem
                objectName: "desk-menu-signout"
                height: 48
                text: qsTr("Sign out")
                contentItem: Text {
                    text: signOutItem.text
                    textFormat: Text.PlainText
                    font: signOutItem.font
                    color: Qv.danger
                    verticalAlignment: Text.AlignVCenter
                }
                onTriggered: root.confirmSignOut()
            }
        }
    }
    Loader {
        id: pickerSlot
        active: false
        sourceComponent: CoachingPicker {
            wide: root.Adaptive.isWide
        }
    }
}
