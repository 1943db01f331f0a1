import QtQuick
import QtQuick.Controls
import Quorvel

// One poll of the class: the question, the options to choose from while it
// is open with a button to send or change the vote, and the results once the
// teacher closed it and shows them. The card keeps the pending choice; the
// room's answer to a vote brings the poll back with the vote recorded.
Rectangle {
    id: root

    property LiveRoomController controller
    property livePoll poll
    property bool dark: false
    property bool dismissable: false
    signal dismissed

    // The options picked and not yet sent, the recorded vote they were last
    // reset to, a vote under way and the text of the last failed one.
    property var chosen: []
    property var recorded: []
    property bool voting: false
    property string error: ""
    // The vote count's room in the header row; none while it is hidden.
    readonly property real votesWidth: votes.visible ? votes.implicitWidth : 0

    readonly property color accent: dark ? Qv.mint : Qv.violet
    readonly property color ink: dark ? "white" : Qv.ink
    readonly property color mutedInk: dark ? Qt.rgba(1, 1, 1, 0.7) : Qv.muted
    readonly property bool results: LiveRoomCardHelpers.pollShowsResults(poll)
    readonly property string action: LiveRoomCardHelpers.pollAction(chosen, poll.myOptionIds)

    function follow() {
        chosen = LiveRoomCardHelpers.pollChosenAfter(chosen, recorded, poll.myOptionIds);
        recorded = poll.myOptionIds;
    }
    function toggle(optionId) {
        if (!poll.open || voting)
            return;
        error = "";
        chosen = LiveRoomCardHelpers.pollToggle(chosen, optionId, poll.multiple);
    }
    function vote() {
        if (!LiveRoomCardHelpers.pollCanVote(chosen, poll.myOptionIds, voting) || !controller)
            return;
        voting = true;
        controller.votePoll(poll.id, LiveRoomCardHelpers.pollVoteIds(poll, chosen));
    }

    objectName: "live-poll-" + poll.id
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: dark ? Qt.rgba(1, 1, 1, 0.1) : "white"
    border.width: 1
    border.color: dark ? Qt.rgba(1, 1, 1, 0.24) : Qv.line
    Component.onCompleted: follow()
    onPollChanged: follow()

    Connections {
        target: root.controller
        function onActionFinished(action, subject, failed, reason) {
            if (action !== "vote" || subject !== root.poll.id)
                return;
            root.voting = false;
            root.error = !failed ? "" : reason !== "" ? reason : qsTr("No connection. Check your internet and try again.");
        }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            id: head
            width: parent.width
            spacing: 6

            Icon {
                id: pollIcon
                name: "poll"
                size: 18
                color: root.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                id: title
                objectName: "live-poll-title"
                text: root.poll.open ? qsTr("Poll") : qsTr("Poll closed")
                textStyle: Qv.LabelLarge
                fontWeight: Font.Bold
                color: root.ink
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
            QvText {
                visible: root.poll.open && root.poll.multiple
                width: Math.max(0, head.width - pollIcon.width - title.implicitWidth - root.votesWidth - dismiss.width - 4 * head.spacing)
                text: "· " + qsTr("Choose one or more")
                textStyle: Qv.BodySmall
                color: root.mutedInk
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                width: Math.max(0, head.width - pollIcon.width - title.implicitWidth - root.votesWidth - dismiss.width - 4 * head.spacing)
                height: 1
                visible: !(root.poll.open && root.poll.multiple)
            }
            QvText {
                id: votes
                objectName: "live-poll-votes"
                visible: !root.poll.open && root.poll.votersShown >= 0
                text: LiveRoomCardHelpers.pollVotes(root.poll.votersShown, Kit.language)
                textStyle: Qv.BodySmall
                color: root.mutedInk
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
            AbstractButton {
                id: dismiss
                objectName: "live-poll-dismiss-" + root.poll.id
                visible: root.dismissable
                width: visible ? 28 : 0
                height: 28
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Dismiss the poll")
                onClicked: root.dismissed()
                contentItem: Icon {
                    name: "close"
                    size: 18
                    color: root.mutedInk
                }
                background: Rectangle {
                    radius: 14
                    color: dismiss.hovered ? Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.08) : "transparent"
                    border.width: dismiss.activeFocus ? 2 : 0
                    border.color: root.accent
                }
            }
        }
        QvText {
            objectName: "live-poll-question"
            width: parent.width
            text: root.poll.question
            textStyle: Qv.BodyLarge
            fontWeight: Font.DemiBold
            color: root.ink
        }
        Repeater {
            model: root.poll.optionRows

            delegate: Loader {
                id: row
                required property livePollOption modelData
                width: column.width
                sourceComponent: root.results ? resultBar : choice

                Component {
                    id: resultBar
                    LivePollResultBar {
                        option: row.modelData
                        mine: root.poll.myOptionIds.indexOf(row.modelData.id) >= 0
                        dark: root.dark
                    }
                }
                Component {
                    id: choice
                    AbstractButton {
                        id: optionButton
                        readonly property bool selected: root.poll.open
                            ? root.chosen.indexOf(row.modelData.id) >= 0
                            : root.poll.myOptionIds.indexOf(row.modelData.id) >= 0
                        readonly property bool active: root.poll.open && !root.voting
                        objectName: "live-poll-option-" + row.modelData.id
                        implicitHeight: Math.max(36, optionText.implicitHeight + 12)
                        enabled: active
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: root.poll.multiple ? Accessible.CheckBox : Accessible.RadioButton
                        Accessible.name: row.modelData.text
                        Accessible.checkable: true
                        Accessible.checked: selected
                        onClicked: root.toggle(row.modelData.id)
                        background: Rectangle {
                            radius: 8
                            color: optionButton.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.08) : "transparent"
                            border.width: optionButton.activeFocus ? 2 : 0
                            border.color: root.accent
                        }
                        contentItem: Row {
                            spacing: 8
                            leftPadding: 4

                            Icon {
                                objectName: "live-poll-mark-" + row.modelData.id
                                name: root.poll.multiple
                                      ? (optionButton.selected ? "check_box" : "check_box_outline_blank")
                                      : (optionButton.selected ? "radio_button_checked" : "radio_button_unchecked")
                                size: 20
                                color: optionButton.selected ? root.accent : root.mutedInk
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            QvText {
                                id: optionText
                                width: optionButton.width - 40
                                text: row.modelData.text
                                textStyle: Qv.BodyMedium
                                color: root.ink
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
        QvText {
            objectName: "live-poll-error"
            visible: root.poll.open && root.error !== ""
            width: parent.width
            text: root.error
            textStyle: Qv.BodySmall
            color: root.dark ? Qv.coral : Qv.danger
        }
        Item {
            visible: root.poll.open && root.action !== "voted"
            width: parent.width
            height: voteButton.height

            QvButton {
                id: voteButton
                objectName: "live-poll-vote-" + root.poll.id
                anchors.right: parent.right
                height: 36
                fill: root.accent
                enabled: LiveRoomCardHelpers.pollCanVote(root.chosen, root.poll.myOptionIds, root.voting)
                text: root.action === "change" ? qsTr("Change vote") : qsTr("Vote")
                onClicked: root.vote()
            }
        }
        QvText {
            objectName: "live-poll-voted"
            visible: root.poll.open && root.action === "voted"
            width: parent.width
            text: qsTr("Voted. You can change it until the poll closes.")
            textStyle: Qv.BodySmall
            color: root.mutedInk
        }
    }
}
