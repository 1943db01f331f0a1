import QtQuick
import QtQuick.Controls
import Quorvel

// The page that searches a group's members by name, in sections by initial
// letter. The query starts empty each time the page opens.
Rectangle {
    id: root

    required property ChatInfoController info
    signal closed

    objectName: "memberSearchPage"
    color: ChatInfoLook.ground
    Component.onCompleted: {
        root.info.memberQuery = "";
        field.forceActiveFocus();
    }
    Keys.onEscapePressed: root.closed()

    PageScaffold {
        anchors.fill: parent
        title: qsTr("Search members")
        holdsBack: true
        color: ChatInfoLook.ground
        onBackHeld: root.closed()

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: body
                width: Math.min(flick.width, 720)
                anchors.horizontalCenter: parent.horizontalCenter

                QvText {
                    objectName: "member-search-count"
                    x: 16
                    width: parent.width - 32
                    bottomPadding: 8
                    text: root.info.searchCount
                    textStyle: Qv.BodySmall
                    color: ChatInfoLook.secondary
                }
                Item {
                    width: parent.width
                    height: field.height + 14

                    QvTextField {
                        id: field
                        objectName: "member-search"
                        x: 16
                        width: parent.width - 32
                        label: qsTr("Search")
                        leftPadding: 40
                        topPadding: 8
                        bottomPadding: 8
                        inputMethodHints: Qt.ImhNoPredictiveText
                        onTextChanged: root.info.memberQuery = text
                        Keys.onEscapePressed: root.closed()

                        Icon {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search"
                            size: 20
                            color: ChatInfoLook.secondary
                        }
                    }
                }
                QvText {
                    objectName: "member-search-none"
                    visible: root.info.noMatches
                    x: 16
                    width: parent.width - 32
                    topPadding: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No one found with this name.")
                    textStyle: Qv.BodyMedium
                    color: ChatInfoLook.secondary
                }
                Repeater {
                    model: root.info.searchRows

                    delegate: Column {
                        id: row

                        required property chatPeer peer
                        required property string section
                        required property bool sectionStart
                        required property bool sectionEnd

                        width: body.width

                        QvText {
                            objectName: "member-section-" + row.section
                            visible: row.sectionStart
                            x: 32
                            topPadding: 6
                            bottomPadding: 6
                            text: row.section
                            textStyle: Qv.LabelMedium
                            fontWeight: 700
                            color: ChatInfoLook.secondary
                            Accessible.role: Accessible.Heading
                        }
                        // One card per section: the rows of a section share
                        // a white box rounded at its two ends.
                        Item {
                            x: 16
                            width: parent.width - 32
                            height: person.implicitHeight
                            clip: true

                            Rectangle {
                                y: row.sectionStart ? 0 : -20
                                width: parent.width
                                height: parent.height + (row.sectionStart ? 0 : 20) + (row.sectionEnd ? 0 : 20)
                                radius: 18
                                color: "white"
                            }
                            ChatInfoPersonRow {
                                id: person
                                peer: row.peer
                                divided: !row.sectionStart
                            }
                        }
                        Item {
                            visible: row.sectionEnd
                            width: 1
                            height: 14
                        }
                    }
                }
            }
        }
    }
}
