import QtQuick
import QtQuick.Controls
import Quorvel

// The desktop subject panes, side by side in the ratio 4 : 5 : 8: the
// units, the chosen unit's topics, the chosen topic's sub-topics.
Row {
    id: root

    required property SubjectScreenController controller
    readonly property var unit: controller.deskUnit >= 0 ? controller.units[controller.deskUnit] : null
    readonly property var topic: unit && controller.deskTopic >= 0 ? unit.topics[controller.deskTopic] : null
    readonly property real share: (width - 32) / 17

    spacing: 16

    PanelBox {
        objectName: "units-pane"
        width: root.share * 4
        title: qsTr("Units")

        Repeater {
            model: root.controller.units
            delegate: PaneRow {
                required property subjectUnitRow modelData
                required property int index
                objectName: "unit-" + modelData.unitId
                selected: index === root.controller.deskUnit
                number: modelData.number
                title: modelData.title
                sub: modelData.sub
                onTapped: root.controller.pickUnit(modelData.unitId)
            }
        }
    }
    PanelBox {
        objectName: "topics-pane"
        width: root.share * 5
        title: qsTr("Topics")

        Repeater {
            model: root.unit ? root.unit.topics : []
            delegate: PaneRow {
                id: topicRow
                required property subjectTopicRow modelData
                required property int index
                objectName: "topic-" + modelData.topicId
                selected: index === root.controller.deskTopic
                number: modelData.number
                title: modelData.title
                sub: modelData.sub
                onTapped: root.controller.pickTopic(modelData.topicId)

                DeskRing {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    percent: topicRow.modelData.percent
                    size: 32
                }
            }
        }
    }
    PanelBox {
        objectName: "subtopics-pane"
        width: root.share * 8
        title: qsTr("Sub-topics")
        trailing: root.topic ? root.topic.sub : ""

        Repeater {
            model: root.topic ? root.topic.subTopics : []
            delegate: Item {
                id: subRow
                required property subjectSubTopicRow modelData
                readonly property bool video: modelData.kind === "VIDEO" || modelData.kind === "YOUTUBE"

                objectName: "subtopic-" + modelData.materialId
                width: parent.width
                height: Math.max(56, subTexts.implicitHeight + 20)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                Accessible.onPressAction: root.controller.open(subRow.modelData.route)
                Keys.onReturnPressed: root.controller.open(subRow.modelData.route)
                Keys.onSpacePressed: root.controller.open(subRow.modelData.route)

                Rectangle {
                    anchors.fill: parent
                    color: subArea.containsMouse ? Qv.canvas : "transparent"
                    border.width: subRow.activeFocus ? 2 : 0
                    border.color: Qv.violet
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qv.deskLine
                }
                DeskState {
                    id: state
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    done: subRow.modelData.done
                    progress: subRow.modelData.watched / 100
                }
                QvText {
                    id: subNumber
                    anchors.left: state.right
                    anchors.leftMargin: 10
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: subRow.modelData.number
                    textStyle: Qv.LabelMedium
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                }
                Icon {
                    id: subIcon
                    anchors.left: subNumber.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: subRow.modelData.kind === "LIVE" ? "sensors_rounded"
                        : subRow.video ? "play_circle_outline"
                        : subRow.modelData.kind === "LINK" ? "link_rounded"
                        : subRow.modelData.kind === "NOTE" ? "notes_rounded"
                        : subRow.modelData.kind === "IMAGE" ? "image_outlined" : "description_outlined"
                    size: 18
                    color: subRow.modelData.onAir ? Qv.live : Qv.muted
                }
                Column {
                    id: subTexts
                    anchors.left: subIcon.right
                    anchors.leftMargin: 10
                    anchors.right: trailingText.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        width: parent.width
                        text: subRow.modelData.title
                        textStyle: Qv.BodyMedium
                        elide: Text.ElideRight
                        maximumLineCount: 2
                    }
                    LiveLine {
                        width: parent.width
                        visible: subRow.modelData.isLive
                        subTopic: subRow.modelData
                    }
                }
                QvText {
                    id: trailingText
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: subRow.modelData.trailing
                    textStyle: Qv.LabelMedium
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    id: subArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.controller.open(subRow.modelData.route)
                }
            }
        }
    }

    component PanelBox: Rectangle {
        id: pane
        required property string title
        property string trailing
        default property alias rows: paneRows.data

        height: root.height
        radius: 8
        color: "white"
        border.width: 1
        border.color: Qv.deskLine
        clip: true

        Item {
            id: paneHead
            width: parent.width
            height: 44
            QvText {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                text: pane.title
                textStyle: Qv.TitleSmall
                fontWeight: Font.Bold
                wrapMode: Text.NoWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: pane.trailing
                textStyle: Qv.LabelMedium
                color: Qv.muted
                wrapMode: Text.NoWrap
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qv.deskLine
            }
        }
        Flickable {
            anchors.top: paneHead.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: paneRows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: paneRows
                width: parent.width
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i)
                        children[i].width = Qt.binding(() => paneRows.width);
                }
            }
        }
    }

    component PaneRow: Rectangle {
        id: row
        required property bool selected
        required property string number
        required property string title
        required property string sub
        signal tapped

        height: Math.max(56, rowTexts.implicitHeight + 20)
        color: selected ? Qv.violetSoft : rowArea.containsMouse ? Qv.canvas : "white"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.onPressAction: row.tapped()
        Keys.onReturnPressed: row.tapped()
        Keys.onSpacePressed: row.tapped()
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }

        Rectangle {
            width: 3
            height: parent.height
            color: Qv.violet
            opacity: row.selected ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qv.deskLine
        }
        Rectangle {
            anchors.fill: parent
            visible: row.activeFocus
            color: "transparent"
            border.width: 2
            border.color: Qv.violet
        }
        Column {
            id: rowTexts
            x: 14
            width: parent.width - 14 - 56
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QvText {
                width: parent.width
                text: row.number + "  " + row.title
                textStyle: Qv.TitleSmall
                color: row.selected ? Qv.violet : Qv.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
            QvText {
                width: parent.width
                text: row.sub
                textStyle: Qv.BodySmall
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 1
                wrapMode: Text.NoWrap
            }
        }
        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.tapped()
        }
    }
}
