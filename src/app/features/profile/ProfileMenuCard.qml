import QtQuick
import Quorvel

// One group of the menu outside the desk: its title over a white card of
// rows (icon, label over the detail line, count bubble, chevron). A group
// without entries shows nothing.
Item {
    id: root

    required property profileMenuGroupRow group
    signal activated(string action)

    objectName: group.key
    visible: group.entries.length > 0
    implicitHeight: entrance.implicitHeight

    Entrance {
        id: entrance
        width: root.width
        index: root.group.position

        Column {
            topPadding: 20
            spacing: 8

            Overline {
                x: 24
                width: root.width - 48
                text: root.group.title
                color: Qv.muted
                Accessible.role: Accessible.Heading
            }
            QvCard {
                x: 20
                width: root.width - 40
                padding: 0

                Column {
                    Repeater {
                        model: root.group.entries
                        delegate: Item {
                            id: row
                            required property profileMenuRow modelData
                            required property int index

                            width: root.width - 40
                            height: 66

                            Rectangle {
                                visible: row.index > 0
                                x: 70
                                width: parent.width - 70
                                height: 1
                                color: Qv.line
                            }
                            Pressable {
                                id: tap
                                objectName: row.modelData.key !== "" ? row.modelData.key : "menu-" + row.modelData.action
                                anchors.fill: parent
                                tappable: true
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: row.modelData.label
                                Accessible.description: row.modelData.detail
                                Accessible.onPressAction: root.activated(row.modelData.action)
                                Keys.onReturnPressed: root.activated(row.modelData.action)
                                Keys.onSpacePressed: root.activated(row.modelData.action)
                                onTapped: root.activated(row.modelData.action)

                                Item {
                                    Rectangle {
                                        anchors.fill: parent
                                        visible: tap.activeFocus
                                        color: Qv.pressedFill
                                    }
                                    IconBadge {
                                        id: badge
                                        x: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: row.modelData.icon
                                        tone: row.modelData.tint
                                        size: 42
                                    }
                                    Column {
                                        anchors.left: badge.right
                                        anchors.leftMargin: 14
                                        anchors.right: trail.left
                                        anchors.rightMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        QvText {
                                            width: parent.width
                                            text: row.modelData.label
                                            textStyle: Qv.TitleSmall
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            Accessible.ignored: true
                                        }
                                        QvText {
                                            objectName: (tap.objectName) + "-detail"
                                            width: parent.width
                                            text: row.modelData.detail
                                            textStyle: Qv.BodySmall
                                            color: Qv.muted
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            wrapMode: Text.NoWrap
                                            Accessible.ignored: true
                                        }
                                    }
                                    Row {
                                        id: trail
                                        anchors.right: parent.right
                                        anchors.rightMargin: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 6
                                        CountBadge {
                                            objectName: tap.objectName + "-badge"
                                            visible: row.modelData.badge > 0
                                            count: row.modelData.badge
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                        Icon {
                                            name: "chevron_right"
                                            size: 20
                                            color: Qv.faint
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
