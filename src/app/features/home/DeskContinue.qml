import QtQuick
import Quorvel

// "Continue where you left off": the three newest recent items in three
// cells of equal width (a cell stays empty when there are fewer); nothing,
// and no room, without recent items.
Item {
    id: root

    required property TodayController controller
    signal seeAll

    visible: controller.recent.count > 0
    implicitHeight: visible ? card.implicitHeight + 16 : 0

    DeskCard {
        id: card
        y: 16
        width: root.width
        title: qsTr("Continue where you left off")
        actionLabel: qsTr("See all")
        onActionTapped: root.seeAll()

        Row {
            id: cells
            Repeater {
                model: 3
                Item {
                    id: cell
                    required property int index
                    readonly property var item: index < root.controller.recent.count ? root.controller.recent.get(index) : undefined
                    width: cells.width / 3
                    height: content.implicitHeight + 32

                    Rectangle {
                        visible: cell.index > 0
                        width: 1
                        height: cells.height
                        color: Qv.deskLine
                    }
                    Column {
                        id: content
                        visible: cell.item !== undefined
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8

                        Rectangle {
                            width: parent.width
                            height: width * 9 / 16
                            radius: 6
                            color: Qv.posterGround
                            clip: true
                            Image {
                                objectName: "continue-poster"
                                anchors.fill: parent
                                visible: status === Image.Ready
                                source: cell.item && cell.item.poster ? cell.item.poster : ""
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                                Accessible.ignored: true
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 56
                                height: 56
                                radius: 28
                                color: Qt.rgba(0, 0, 0, 0.35)
                                Icon {
                                    anchors.centerIn: parent
                                    name: cell.item && (cell.item.kind === "VIDEO" || cell.item.kind === "YOUTUBE") ? "play_arrow" : "description"
                                    size: 38
                                    color: "white"
                                }
                            }
                        }
                        QvText {
                            width: parent.width
                            text: cell.item ? cell.item.title : ""
                            textStyle: Qv.TitleSmall
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        QvText {
                            width: parent.width
                            visible: text !== ""
                            text: cell.item ? cell.item.courseTitle : ""
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        DeskBar {
                            width: parent.width
                            value: cell.item ? cell.item.progress : 0
                        }
                        QvText {
                            readonly property int percent: Math.round(Math.max(0, Math.min(1, cell.item ? cell.item.progress : 0)) * 100)
                            text: cell.item && (cell.item.kind === "VIDEO" || cell.item.kind === "YOUTUBE")
                                  ? qsTr("%1% watched").arg(percent) : qsTr("%1% complete").arg(percent)
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.item !== undefined
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.controller.openMaterial(cell.item.id, cell.item.courseId)
                    }
                }
            }
        }
    }
}
