import QtQuick
import QtQuick.Controls
import Quorvel

// One consent: its title with Required or Optional, its text (a policy as
// formatted text with "Read in full", the coaching's own question as plain
// text), how the student answered, and the answers. A policy not yet
// accepted carries the under-18 block; "I agree" waits for it. Its buttons
// name the consent in their description, for a reader passing several cards.
QvCard {
    id: root

    // A MyConsent.
    required property var consent
    readonly property alias controller: card

    function askWithdraw() {
        Dialogs.confirm(root, qsTr("Withdraw your consent?"), qsTr("Withdraw consent"), {
            body: card.promotion ? qsTr("Your coaching will not use your name, photo or result in new posts from now on. Posts already published may stay. You can allow it again later.")
                                 : qsTr("Your coaching will see that you took it back. You can agree again later."),
            danger: true
        }).then(yes => {
            if (yes)
                card.withdraw();
        });
    }

    objectName: "consent-" + (consent ? consent.id : "")
    padding: 18

    Column {
        id: column
        spacing: 12

        ConsentAnswerController {
            id: card
            consent: root.consent
        }
        Component {
            id: policyPage
            PolicyScreen {}
        }

        Row {
            width: parent.width
            spacing: 8
            QvText {
                width: parent.width - pill.width - parent.spacing
                text: root.consent ? root.consent.title : ""
                textStyle: Qv.TitleMedium
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Pill {
                id: pill
                objectName: "consent-kind"
                small: true
                label: root.consent && root.consent.mandatory ? qsTr("Required") : qsTr("Optional")
                textColor: root.consent && root.consent.mandatory ? Qv.amber : Qv.teal
            }
        }

        // A policy: formatted, in a box of its own that scrolls.
        Column {
            visible: card.policy
            width: parent.width
            spacing: 4
            Flickable {
                width: parent.width
                height: Math.min(policyText.implicitHeight, 320)
                contentHeight: policyText.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                ScrollBar.vertical: ScrollBar {}
                PolicyText {
                    id: policyText
                    width: parent.width
                    text: card.policy && root.consent ? root.consent.body : ""
                }
            }
            QvButton {
                objectName: "consent-read"
                                Accessible.description: root.consent ? root.consent.title : ""
                kind: "text"
                leftPadding: 0
                text: qsTr("Read in full")
                onClicked: {
                    const page = policyPage.createObject(Window.contentItem, {
                        title: root.consent.title,
                        text: root.consent.body
                    }) as PolicyScreen;
                    page.open();
                }
            }
        }
        QvText {
            visible: !card.policy
            width: parent.width
            text: !card.policy && root.consent ? root.consent.body : ""
            textStyle: Qv.BodyMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Row {
            visible: card.answerState !== ConsentAnswerController.Pending
            width: parent.width
            spacing: 8
            Pill {
                id: statePill
                objectName: "consent-state"
                small: true
                label: {
                    switch (card.answerState) {
                    case ConsentAnswerController.Agreed:
                        return qsTr("You agreed");
                    case ConsentAnswerController.DidNotAgree:
                        return qsTr("You did not agree");
                    case ConsentAnswerController.Withdrew:
                        return qsTr("You withdrew");
                    default:
                        return qsTr("Not answered");
                    }
                }
                textColor: card.answerState === ConsentAnswerController.Agreed ? Qv.success
                         : card.answerState === ConsentAnswerController.NotAnswered ? Qv.muted : Qv.danger
            }
            QvText {
                objectName: "consent-answered-at"
                visible: card.hasAnsweredAt
                anchors.verticalCenter: statePill.verticalCenter
                text: visible ? Kit.formatDateTime(card.answeredAt, Kit.language) : ""
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            visible: card.requiredNote
            width: parent.width
            height: note.implicitHeight + 20
            radius: 10
            color: Qv.warningSoft
            QvText {
                id: note
                objectName: "consent-required-note"
                x: 12
                y: 10
                width: parent.width - 24
                text: qsTr("This consent is required. You can use the app again once you agree.")
                textStyle: Qv.BodySmall
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // Made once the terms have answered: it takes its starting values
        // only once.
        Loader {
            width: parent.width
            active: card.guardianShown && card.guardianReady
            visible: active
            sourceComponent: GuardianFields {
                width: parent ? parent.width : 0
                codeRequired: card.guardianCodeRequired
                initialMinor: card.initialMinor
                initialName: card.initialName
                initialPhone: card.initialPhone
                onReported: report => card.setGuardian(report)
            }
        }

        Row {
            visible: card.acceptShown
            width: parent.width
            spacing: 12
            QvButton {
                objectName: "consent-decline"
                                Accessible.description: root.consent ? root.consent.title : ""
                visible: card.declineShown
                width: (parent.width - 12) / 2
                kind: "outlined"
                enabled: !card.busy
                text: qsTr("I don't agree")
                onClicked: card.answer(false)
            }
            QvButton {
                objectName: "consent-accept"
                                Accessible.description: root.consent ? root.consent.title : ""
                width: card.declineShown ? (parent.width - 12) / 2 : parent.width
                enabled: card.acceptEnabled
                text: qsTr("I agree")
                onClicked: card.answer(true)
            }
        }
        Item {
            visible: card.withdrawShown
            width: parent.width
            height: withdrawButton.implicitHeight
            QvButton {
                id: withdrawButton
                objectName: "consent-withdraw"
                                Accessible.description: root.consent ? root.consent.title : ""
                anchors.right: parent.right
                kind: "text"
                iconName: "undo_rounded"
                labelColor: Qv.danger
                enabled: !card.busy
                text: qsTr("Withdraw consent")
                onClicked: root.askWithdraw()
            }
        }
    }
}
