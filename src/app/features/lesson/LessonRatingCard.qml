import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The lesson's rating card: the prompt ("How was this lesson?", the stars,
// "Not now", "Don't ask again"), the form (stars, tags, comment, "Cancel",
// "Save rating") or the student's rating with the class average and
// "Change"; nothing when the lesson cannot be rated now.
Item {
    id: root

    required property string materialId
    // The lesson's watch progress (watched share, sent before saving).
    property WatchProgressReporter progress: null
    property real topInset: 14
    readonly property alias controller: rating

    // The lesson menu's item: the form, or a message why not.
    function openEditor() {
        const refusal = rating.openEditor(Kit.language);
        if (refusal !== "")
            Kit.showMessage(refusal);
    }

    objectName: "lesson-rating"
    implicitHeight: rating.mode === LessonRatingController.Hidden ? 0 : card.implicitHeight + topInset
    visible: rating.mode !== LessonRatingController.Hidden

    LessonRatingController {
        id: rating
        materialId: root.materialId
        progress: root.progress
        onSaved: Kit.showMessage(qsTr("Thanks for rating!"))
        onSaveFailed: error => Kit.showMessage(Kit.errorText(error, Kit.language))
    }

    QvCard {
        id: card
        objectName: rating.mode === LessonRatingController.Form ? "rating-form"
            : rating.mode === LessonRatingController.Mine ? "rating-mine" : "rating-prompt"
        y: root.topInset
        width: parent.width
        padding: 16
        radius: Qv.desktop ? 8 : 18

        ColumnLayout {
            spacing: 10

            // The prompt and the form.
            RowLayout {
                visible: rating.mode !== LessonRatingController.Mine
                Layout.fillWidth: true
                QvText {
                    Layout.fillWidth: true
                    text: rating.isLive ? qsTr("How was this class?") : qsTr("How was this lesson?")
                    textStyle: Qv.TitleMedium
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ToolButton {
                    objectName: "rating-close"
                    visible: rating.mode === LessonRatingController.Prompt
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    padding: 0
                    hoverEnabled: true
                    Accessible.name: qsTr("Not now")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Not now")
                    ToolTip.delay: 500
                    contentItem: Icon {
                        name: "close"
                        size: 20
                        color: Qv.muted
                    }
                    onClicked: rating.close()
                }
            }
            QvText {
                visible: rating.mode === LessonRatingController.Prompt
                Layout.fillWidth: true
                text: qsTr("Tap the stars. Your coaching sees your rating.")
                textStyle: Qv.BodySmall
                color: Qv.muted
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            StarPicker {
                visible: rating.mode === LessonRatingController.Prompt || rating.mode === LessonRatingController.Form
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                texts: rating
                value: rating.mode === LessonRatingController.Form ? rating.stars : 0
                onPicked: stars => {
                    if (rating.mode === LessonRatingController.Form)
                        rating.stars = stars;
                    else
                        rating.start(stars);
                }
            }
            QvButton {
                objectName: "rating-dont-ask"
                visible: rating.mode === LessonRatingController.Prompt
                Layout.alignment: Qt.AlignRight
                kind: "text"
                text: qsTr("Don't ask again")
                Accessible.name: text
                onClicked: rating.decline()
            }

            // The form's tags, comment and buttons.
            QvText {
                visible: rating.mode === LessonRatingController.Form && rating.offeredTags.length > 0
                Layout.fillWidth: true
                text: qsTr("What stood out? (optional)")
                textStyle: Qv.LabelLarge
                color: Qv.muted
                wrapMode: Text.Wrap
            }
            Flow {
                visible: rating.mode === LessonRatingController.Form && rating.offeredTags.length > 0
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: rating.offeredTags
                    delegate: ActionChip {
                        required property string modelData
                        objectName: "rating-tag-" + modelData
                        text: rating.tagLabel(modelData, Kit.language)
                        iconName: active ? "check" : ""
                        active: rating.tags.indexOf(modelData) >= 0
                        onClicked: rating.toggleTag(modelData)
                    }
                }
            }
            QvTextField {
                objectName: "rating-comment"
                visible: rating.mode === LessonRatingController.Form
                Layout.fillWidth: true
                label: qsTr("Add a comment (optional)")
                maximumLength: 300
                text: rating.comment
                onTextEdited: rating.comment = text
            }
            RowLayout {
                visible: rating.mode === LessonRatingController.Form
                Layout.alignment: Qt.AlignRight
                spacing: 8
                QvButton {
                    objectName: "rating-cancel"
                    kind: "text"
                    text: qsTr("Cancel")
                    enabled: !rating.saving
                    Accessible.name: text
                    onClicked: rating.cancel()
                }
                QvButton {
                    objectName: "rating-save"
                    text: qsTr("Save rating")
                    enabled: rating.canSave
                    Accessible.name: text
                    onClicked: rating.save()
                }
            }

            // The student's rating.
            RowLayout {
                visible: rating.mode === LessonRatingController.Mine
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    QvText {
                        text: qsTr("Your rating")
                        textStyle: Qv.TitleSmall
                    }
                    Stars {
                        texts: rating
                        count: rating.myStars
                    }
                    QvText {
                        objectName: "rating-average"
                        visible: rating.hasAverage
                        Layout.fillWidth: true
                        text: rating.averageText(Kit.language)
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.Wrap
                    }
                }
                QvButton {
                    objectName: "rating-change"
                    kind: "text"
                    text: qsTr("Change")
                    Accessible.name: text
                    onClicked: rating.start(rating.myStars)
                }
            }
        }
    }
}
