import QtQuick
import Quorvel

// Asks for the profile details the coaching still needs: how many are
// missing, and a tap opens the profile page. Nothing, and no room, once the
// profile is complete or before it has been read.
Item {
    id: root

    property real leftInset: 20
    property real rightInset: 20
    property real topInset: 0
    property real bottomInset: 14
    readonly property alias controller: completion

    visible: completion.shown
    implicitHeight: visible ? card.implicitHeight + topInset + bottomInset : 0

    CompleteProfileController {
        id: completion
    }

    QvCard {
        id: card
        objectName: "complete-profile"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        padding: 16
        radius: Qv.tileRadius
        tappable: true
        onTapped: StudentApp.router.push("/profile/edit")
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Complete your profile")
        Accessible.description: completion.missingText

        Row {
            spacing: 14
            IconBadge {
                anchors.verticalCenter: parent.verticalCenter
                icon: "badge"
                tone: Qv.coral
                size: 44
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - 24 - 2 * 14
                spacing: 2
                QvText {
                    width: parent.width
                    text: qsTr("Complete your profile")
                    textStyle: Qv.TitleSmall
                    fontWeight: 700
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "complete-profile-missing"
                    width: parent.width
                    text: completion.missingText
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    Accessible.ignored: true
                }
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                size: 24
                color: Qv.muted
                Accessible.ignored: true
            }
        }
    }
}
