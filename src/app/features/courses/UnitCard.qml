import QtQuick
import Quorvel

// One unit of a subject: its head (number, title, progress, ring, chevron)
// opens and closes it; open, its topics, each opening in place to show its
// sub-topics. A sub-topic opens its material, live class or recording.
QvCard {
    id: root

    required property subjectUnitRow unit
    required property var tone
    required property SubjectScreenController controller
    // A JS array: the QML tools of Qt 6.4 know no array methods on a QStringList.
    readonly property var openIds: controller.openIds
    readonly property bool open: openIds.indexOf(unit.unitId) >= 0

    padding: 0
    radius: Qv.desktop ? 10 : 20
    shadowStrength: 0.8

    Item {
        implicitHeight: column.implicitHeight
        clip: true

        Rectangle {
            width: 3
            height: parent.height
            visible: root.open
            color: root.tone.accent
        }
        Column {
            id: column
            width: parent.width

            Item {
                id: head
                objectName: "unit-" + root.unit.unitId
                width: parent.width
                height: Math.max(72, headTexts.implicitHeight + 28)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: root.unit.title
                Accessible.onPressAction: root.controller.toggle(root.unit.unitId)
                Keys.onReturnPressed: root.controller.toggle(root.unit.unitId)
                Keys.onSpacePressed: root.controller.toggle(root.unit.unitId)

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: head.activeFocus ? 2 : 0
                    border.color: Qv.violet
                    radius: root.radius
                }
                QvText {
                    id: unitNumber
                    x: 16
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.unit.number
                    textStyle: Qv.TitleMedium
                    fontWeight: Font.Bold
                    color: root.tone.deep
                    wrapMode: Text.NoWrap
                }
                Column {
                    id: headTexts
                    anchors.left: unitNumber.right
                    anchors.right: ring.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    QvText {
                        width: parent.width
                        text: root.unit.title
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                    }
                    QvText {
                        width: parent.width
                        text: root.unit.sub
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                    }
                }
                PercentRing {
                    id: ring
                    anchors.right: chevron.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    done: root.unit.done
                    total: root.unit.total
                    percent: root.unit.percent
                    tone: root.tone.accent
                }
                Icon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "expand_more_rounded"
                    size: 24
                    color: Qv.muted
                    rotation: root.open ? 180 : 0
                    Behavior on rotation {
                        NumberAnimation {
                            duration: 320
                            easing.type: Easing.OutCubic
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.controller.toggle(root.unit.unitId)
                }
            }
            Item {
                width: parent.width
                height: root.open ? topics.implicitHeight : 0
                clip: true
                Behavior on height {
                    NumberAnimation {
                        duration: 320
                        easing.type: Easing.OutCubic
                    }
                }

                Column {
                    id: topics
                    width: parent.width
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qv.line
                    }
                    Repeater {
                        model: root.open ? root.unit.topics : []
                        delegate: TopicTile {
                            required property subjectTopicRow modelData
                            width: topics.width
                            topic: modelData
                            tone: root.tone
                            controller: root.controller
                        }
                    }
                }
            }
        }
    }
}
