import QtQuick
import Quorvel

// The "Me" tab: the desk layout in the desktop build, the phone layout
// otherwise (the window's width plays no part), and what both share: the
// sign-out confirmation, the language sheet, the streak sheet, the
// coaching picker and the update check.
Item {
    id: root

    readonly property alias controller: profile

    objectName: "profileTab"

    function confirmSignOut() {
        if (!profile.signedIn)
            return;
        Dialogs.confirm(root, qsTr("Sign out of %1?").arg(profile.coachingLabel), qsTr("Sign out"), {
            danger: true
        }).then(confirmed => {
            if (confirmed)
                profile.signOut();
        });
    }

    ProfileTabController {
        id: profile
        onRequested: action => {
            if (action === "language") {
                languageSlot.active = true;
                (languageSlot.item as LanguageSheet).open();
            } else if (action === "streak") {
                streakSlot.active = true;
                (streakSlot.item as StreakSheet).open();
            } else if (action === "coachings") {
                pickerSlot.active = true;
                (pickerSlot.item as CoachingPicker).open();
            } else if (action === "update") {
                AppUpdates.checkForUpdate(root);
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: Adaptive.desktopLayout ? deskLayout : phoneLayout
    }
    Component {
        id: deskLayout
        ProfileDesk {
            controller: profile
            onSignOutAsked: root.confirmSignOut()
        }
    }
    Component {
        id: phoneLayout
        ProfilePhone {
            controller: profile
            onSignOutAsked: root.confirmSignOut()
        }
    }

    // The sheets are made the first time they are asked for.
    Loader {
        id: languageSlot
        active: false
        sourceComponent: LanguageSheet {
            controller: profile
            wide: root.Adaptive.isWide
        }
    }
    Loader {
        id: streakSlot
        active: false
        sourceComponent: StreakSheet {}
    }
    Loader {
        id: pickerSlot
        active: false
        sourceComponent: CoachingPicker {
            wide: root.Adaptive.isWide
        }
    }
}
