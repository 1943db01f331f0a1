import QtQuick
import QtQuick.Layouts
import Quorvel

// The question on screen: its number and the score, the countdown, the
// passage (full look), the text and picture, the options in one or two
// columns (or the numeric answer), Submit for a multi-choice question and
// the status. The overlay places it and says how it looks.
Item {
    id: root

    property LiveTestController controller
    property int columns: 1
    property bool fullLook: false
    property bool foldable: false
    signal foldRequested

    readonly property var question: controller ? controller.question : null
    readonly property bool multi: !!question && question.multi
    readonly property bool numeric: !!question && question.numeric
    readonly property real topGap: fullLook ? 16 : 10

    implicitHeight: topGap + body.implicitHeight + 14

    LiveTestViewModel {
        id: panelModel
        controller: root.controller
        language: Kit.language
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16
            y: root.topGap
            width: root.width - 32

            RowLayout {
                width: parent.width
                spacing: 8

                QvText {
                    objectName: "live-test-question-of"
                    text: panelModel.questionOf
                    textStyle: Qv.TitleSmall
                    fontWeight: Font.Bold
                    color: LiveTestLook.teal
                    wrapMode: Text.NoWrap
                    Layout.fillWidth: true
                }
                QvText {
                    objectName: "live-test-points"
                    visible: !!root.controller && root.controller.score >= 1
                    text: root.controller ? String(root.controller.score) : ""
                    textStyle: Qv.TitleSmall
                    fontWeight: Font.Bold
                    color: "white"
                    wrapMode: Text.NoWrap
                }
                LiveMuteButton {
                    visible: !root.fullLook
                }
                GlassButton {
                    objectName: "live-test-fold"
                    visible: root.foldable
                    icon: "expand_more_rounded"
                    tooltip: qsTr("Hide the question")
                    onTapped: root.foldRequested()
                }
            }
            Item { width: 1; height: 6 }
            // A new question gets a new bar.
            Repeater {
                model: [panelModel.questionId]
                delegate: LiveTimerBar {
                    required property string modelData
                    objectName: "timer-" + modelData
                    width: body.width
                    controller: root.controller
                    view: panelModel
                    running: !!root.controller && root.controller.questionOpen
                }
            }
            Item { width: 1; height: 10 }
            Rectangle {
                objectName: "live-test-passage"
                visible: root.fullLook && !!root.question && root.question.passage !== ""
                width: parent.width
                height: Math.min(140, passage.implicitHeight + 20)
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.06)

                Flickable {
                    anchors.fill: parent
                    anchors.margins: 10
                    contentHeight: passage.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    QvText {
                        id: passage
                        width: parent.width
                        text: root.question ? root.question.passage : ""
                        textStyle: Qv.BodySmall
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                }
            }
            Item { visible: root.fullLook && !!root.question && root.question.passage !== ""; width: 1; height: 10 }
            QvText {
                objectName: "live-test-question"
                width: parent.width
                text: root.question ? root.question.text : ""
                textStyle: root.fullLook ? Qv.TitleLarge : Qv.TitleMedium
                fontWeight: Font.Bold
                color: "white"
            }
            Item { visible: picture.shown; width: 1; height: 10 }
            Image {
                id: picture
                objectName: "live-test-picture"
                readonly property bool shown: status === Image.Ready
                visible: shown
                width: parent.width
                height: shown ? Math.min(root.fullLook ? 180 : 110, implicitHeight) : 0
                source: panelModel.pictureUrl
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignLeft
                asynchronous: true
                Accessible.ignored: true
            }
            Item { width: 1; height: 12 }
            LiveNumericAnswer {
                visible: root.numeric
                width: parent.width
                controller: root.controller
                view: panelModel
            }
            Flow {
                visible: !root.numeric
                width: parent.width
                spacing: 10

                Repeater {
                    model: panelModel.options
                    delegate: LiveOptionTile {
                        required property var modelData
                        required property int index
                        objectName: "live-option-" + modelData.id
                        width: root.columns === 2 ? (body.width - 10) / 2 : body.width
                        letter: modelData.letter
                        text: modelData.text
                        look: panelModel.looks[index] ?? "dim"
                        active: panelModel.canAnswer
                        shakeKey: panelModel.revealShown ? panelModel.questionId + "-" + modelData.id : ""
                        onTapped: {
                            if (root.multi)
                                root.controller.toggle(modelData.id);
                            else
                                root.controller.sendAnswer([modelData.id], undefined);
                        }
                    }
                }
            }
            Item { visible: submitMany.visible; width: 1; height: 12 }
            QvButton {
                id: submitMany
                objectName: "live-test-submit"
                visible: root.multi && panelModel.canAnswer
                text: qsTr("Submit")
                enabled: !!root.controller && root.controller.selected.length > 0
                onClicked: root.controller.sendAnswer(undefined, undefined)
            }
            Item { visible: panelModel.status !== ""; width: 1; height: 12 }
            LiveStatusLine {
                objectName: panelModel.status === "timeUp" ? "live-test-time-up"
                          : panelModel.status === "lockedIn" ? "live-test-locked-in"
                          : panelModel.status === "correct" ? "live-test-correct"
                          : panelModel.status === "wrong" ? "live-test-wrong" : "live-test-no-answer"
                visible: panelModel.status !== ""
                text: panelModel.statusText
                icon: panelModel.status === "timeUp" ? "timer_off_rounded"
                    : panelModel.status === "lockedIn" ? "lock_rounded"
                    : panelModel.status === "correct" ? "check_circle_rounded"
                    : panelModel.status === "wrong" ? "cancel_rounded" : "remove_circle_rounded"
                colour: panelModel.status === "timeUp" ? LiveTestLook.amber
                      : panelModel.status === "lockedIn" ? LiveTestLook.teal
                      : panelModel.status === "correct" ? LiveTestLook.green
                      : panelModel.status === "wrong" ? LiveTestLook.pink : Qt.rgba(1, 1, 1, 0.7)
            }
            Item { visible: panelModel.revealShown; width: 1; height: 4 }
            QvText {
                objectName: "live-test-score"
                visible: panelModel.revealShown
                width: parent.width
                text: panelModel.scoreLine
                textStyle: Qv.BodyMedium
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
    }
}
