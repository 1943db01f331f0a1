import QtQuick
import QtQuick.Controls
import Quorvel

// A chat request to a classmate ("/chats/new"), behind the chat rules gate:
// find them by name (or take the person the route gives), say why, send.
ChatRulesGate {
    id: root

    // The classmate the route gives (a chat room's "Send a new request").
    property var person
    readonly property NewChatController controller: shown && shown.controller ? shown.controller : null

    objectName: "newChatScreen"
    content: Component {
        PageScaffold {
            id: page

            readonly property alias controller: newChat

            objectName: "newChatPage"
            title: qsTr("New chat")
            backTo: "/chats"

            NewChatController {
                id: newChat
                language: Kit.language
                routePerson: root.person
                onMessage: text => Kit.showMessage(text)
                onFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
            }

            Flickable {
                anchors.fill: parent
                contentWidth: width
                contentHeight: form.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: form
                    y: 8
                    width: Math.min(parent.width - 40, 640)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    // Search mode.
                    Column {
                        visible: !newChat.chosen
                        width: parent.width
                        spacing: 10

                        QvTextField {
                            id: search
                            objectName: "chat-search-students"
                            width: parent.width
                            label: qsTr("Search a classmate by name")
                            leftPadding: 40
                            rightPadding: 40
                            focus: true
                            inputMethodHints: Qt.ImhNoPredictiveText
                            Component.onCompleted: forceActiveFocus()
                            onTextChanged: newChat.search = text
                            Icon {
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: "search"
                                size: 20
                                color: ChatsLook.secondary
                            }
                            BusyIndicator {
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                height: 22
                                visible: newChat.searching
                                running: newChat.searching
                                Accessible.name: qsTr("Searching")
                            }
                        }
                        QvText {
                            width: parent.width
                            text: qsTr("Type at least 2 letters. Only the name and course are shown.")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                        QvText {
                            objectName: "chat-search-error"
                            visible: newChat.searchError.failed
                            width: parent.width
                            text: Kit.errorText(newChat.searchError, Kit.language)
                            textStyle: Qv.BodyMedium
                            color: ChatsLook.error
                            Accessible.role: Accessible.AlertMessage
                        }
                        QvText {
                            objectName: "chat-search-none"
                            visible: newChat.noneFound
                            width: parent.width
                            text: qsTr("No classmate found with this name.")
                            textStyle: Qv.BodyMedium
                            color: Qv.muted
                        }
                        Repeater {
                            model: newChat.results
                            delegate: Rectangle {
                                id: result
                                required property string studentId
                                required property string name
                                required property string course
                                required property string photoUrl
                                objectName: "chat-person-" + studentId
                                width: form.width
                                height: 64
                                radius: Qv.desktop ? 8 : 14
                                color: pick.containsMouse || activeFocus ? "white" : "transparent"
                                border.width: activeFocus ? 2 : 0
                                border.color: Qv.violet
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: name
                                Accessible.description: course
                                Accessible.onPressAction: newChat.choose(studentId)
                                Keys.onReturnPressed: newChat.choose(studentId)
                                Keys.onSpacePressed: newChat.choose(studentId)
                                MouseArea {
                                    id: pick
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: newChat.choose(result.studentId)
                                }
                                PhotoAvatar {
                                    id: face
                                    x: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: result.name
                                    photoUrl: result.photoUrl
                                    size: 42
                                }
                                Column {
                                    anchors.left: face.right
                                    anchors.leftMargin: 12
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    QvText {
                                        width: parent.width
                                        text: result.name
                                        textStyle: Qv.TitleSmall
                                        wrapMode: Text.NoWrap
                                        elide: Text.ElideRight
                                        Accessible.ignored: true
                                    }
                                    QvText {
                                        visible: result.course !== ""
                                        width: parent.width
                                        text: result.course
                                        textStyle: Qv.BodySmall
                                        color: Qv.muted
                                        wrapMode: Text.NoWrap
                                        elide: Text.ElideRight
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }

                    // Request mode.
                    Column {
                        visible: newChat.chosen
                        width: parent.width
                        spacing: 10

                        QvCard {
                            objectName: "chat-request-person"
                            width: parent.width
                            padding: 14
                            radius: Qv.desktop ? 8 : 18
                            Item {
                                implicitHeight: 46
                                PhotoAvatar {
                                    id: chosenFace
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: newChat.person.name
                                    photoUrl: newChat.person.photoUrl
                                    size: 46
                                }
                                Column {
                                    anchors.left: chosenFace.right
                                    anchors.leftMargin: 12
                                    anchors.right: changeButton.visible ? changeButton.left : parent.right
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    QvText {
                                        width: parent.width
                                        text: newChat.person.name
                                        textStyle: Qv.TitleSmall
                                        wrapMode: Text.NoWrap
                                        elide: Text.ElideRight
                                    }
                                    QvText {
                                        visible: newChat.person.course !== ""
                                        width: parent.width
                                        text: newChat.person.course
                                        textStyle: Qv.BodySmall
                                        color: Qv.muted
                                        wrapMode: Text.NoWrap
                                        elide: Text.ElideRight
                                    }
                                }
                                QvButton {
                                    id: changeButton
                                    objectName: "chat-person-change"
                                    visible: newChat.canChange
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    kind: "text"
                                    text: qsTr("Change")
                                    onClicked: newChat.change()
                                }
                            }
                        }
                        QvText {
                            width: parent.width
                            text: qsTr("Why do you want to chat?")
                            textStyle: Qv.TitleSmall
                            Accessible.role: Accessible.Heading
                        }
                        QvText {
                            width: parent.width
                            text: qsTr("They see this with your request.")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                        TextArea {
                            id: reason
                            objectName: "chat-reason"
                            width: parent.width
                            // Three lines at least, five at most; the field
                            // scrolls past them.
                            height: Math.min(Math.max(implicitHeight, 3 * lineHeightGuess + topPadding + bottomPadding),
                                5 * lineHeightGuess + topPadding + bottomPadding)
                            readonly property real lineHeightGuess: fontMetrics.height
                            placeholderText: qsTr("e.g. To discuss chapter 4 numericals")
                            placeholderTextColor: Qv.muted
                            color: Qv.ink
                            font: Qv.font(Qv.BodyLarge)
                            wrapMode: TextEdit.Wrap
                            selectByMouse: true
                            leftPadding: Qv.inputPaddingX
                            rightPadding: Qv.inputPaddingX
                            topPadding: Qv.inputPaddingY
                            bottomPadding: Qv.inputPaddingY
                            Accessible.name: qsTr("Why do you want to chat?")
                            onVisibleChanged: if (visible) forceActiveFocus()
                            onTextChanged: {
                                newChat.reason = text;
                                if (text !== newChat.reason) {
                                    // Past the limit: what fits stays.
                                    text = newChat.reason;
                                    cursorPosition = text.length;
                                }
                            }
                            KeyNavigation.priority: KeyNavigation.BeforeItem
                            KeyNavigation.tab: sendButton
                            background: Rectangle {
                                color: "white"
                                radius: Qv.controlRadius
                                border.width: reason.activeFocus ? Qv.focusedBorderWidth : Qv.controlBorderWidth
                                border.color: reason.activeFocus ? Qv.violet : Qv.controlBorderColor
                            }
                            FontMetrics {
                                id: fontMetrics
                                font: reason.font
                            }
                        }
                        QvText {
                            objectName: "chat-reason-count"
                            anchors.right: parent.right
                            text: newChat.reason.length + "/" + newChat.reasonLimit
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                        QvButton {
                            id: sendButton
                            objectName: "chat-request-send"
                            width: parent.width
                            text: qsTr("Send request")
                            iconName: newChat.sending ? "" : "send"
                            enabled: newChat.canSend
                            onClicked: newChat.send()
                            BusyIndicator {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 16
                                width: 22
                                height: 22
                                visible: newChat.sending
                                running: newChat.sending
                                Accessible.ignored: true
                            }
                        }
                        QvText {
                            width: parent.width
                            text: qsTr("Once they accept, each of you has 24 hours to reply to the other, or the chat ends.")
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                    }
                }
            }
        }
    }
}
