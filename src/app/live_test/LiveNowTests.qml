import QtQuick
import QtQuick.Controls
import Quorvel

// The live tests running now for the student, one card each with a Join
// button; it is where a student who left a running test joins it again.
// With none (or while the list first loads, or when it failed) it shows
// nothing and takes no room. The host gives the padding around the cards.
Item {
    id: root

    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: 0
    property real bottomPadding: 0

    objectName: "live-now-tests"
    visible: live.cards.length > 0
    implicitHeight: visible ? cards.implicitHeight + topPadding + bottomPadding : 0

    LiveNowTestsController {
        id: live
    }

    Column {
        id: cards
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 10
        // The gap after the last card as well.
        bottomPadding: 10

        Repeater {
            model: live.cards
            delegate: AbstractButton {
                id: card
                required property liveNowCard modelData

                objectName: "live-now-" + modelData.sessionId
                width: cards.width
                implicitHeight: Math.max(facts.implicitHeight, join.implicitHeight) + 28
                clip: true
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Live now · Live test") + ": " + modelData.title
                Accessible.description: modelData.facts
                onClicked: StudentApp.liveTest.openTest(modelData.sessionId)

                background: BrandGradientBox {
                    radius: 8
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: card.down ? Qt.rgba(1, 1, 1, 0.16)
                             : card.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
                    }
                }

                contentItem: Item {
                    Icon {
                        id: mark
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sensors_rounded"
                        size: 26
                        color: "white"
                    }
                    Column {
                        id: facts
                        anchors.left: mark.right
                        anchors.leftMargin: 12
                        anchors.right: join.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        QvText {
                            width: parent.width
                            text: qsTr("Live now").toLocaleUpperCase() + " · " + qsTr("Live test")
                            textStyle: Qv.LabelSmall
                            fontWeight: Font.Bold
                            fontLetterSpacing: 0.6
                            color: Qt.rgba(1, 1, 1, 0.7)
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        QvText {
                            objectName: "live-now-title-" + card.modelData.sessionId
                            width: parent.width
                            text: card.modelData.title
                            textStyle: Qv.TitleMedium
                            color: "white"
                            wrapMode: Text.NoWrap
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        QvText {
                            width: parent.width
                            text: card.modelData.facts
                            textStyle: Qv.BodySmall
                            color: Qt.rgba(1, 1, 1, 0.7)
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                    }
                    Button {
                        id: join
                        objectName: "live-now-join-" + card.modelData.sessionId
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: 36
                        leftPadding: 18
                        rightPadding: 18
                        topInset: 0
                        bottomInset: 0
                        leftInset: 0
                        rightInset: 0
                        text: qsTr("Join")
                        font: Qv.font(Qv.LabelLarge)
                        hoverEnabled: true
                        Accessible.name: text
                        Accessible.description: card.modelData.title
                        onClicked: StudentApp.liveTest.openTest(card.modelData.sessionId)
                        contentItem: Text {
                            text: join.text
                            font: join.font
                            color: LiveTestLook.night
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: Qv.controlRadius
                            color: join.down ? Qt.rgba(1, 1, 1, 0.82) : join.hovered ? Qt.rgba(1, 1, 1, 0.92) : "white"
                        }
                    }
                }
            }
        }
    }
}
