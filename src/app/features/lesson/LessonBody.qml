import QtQuick
import Quorvel

// The lesson's title, its place in the course, the actions (Like, Dislike,
// Add note and, for a video the coaching lets students keep, Download) and
// the rating card.
Column {
    id: root

    required property LessonViewController view
    readonly property alias ratingCard: ratingCard

    signal noteRequested

    spacing: 8

    QvText {
        objectName: "lesson-title"
        width: parent.width
        text: root.view.titleText
        textStyle: Qv.TitleLarge
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    QvText {
        objectName: "lesson-place"
        visible: root.view.lessonLoaded
        width: parent.width
        text: root.view.placeText
        textStyle: Qv.BodySmall
        color: Qv.muted
        wrapMode: Text.Wrap
    }
    Flow {
        width: parent.width
        spacing: 8
        topPadding: 6
        ActionChip {
            objectName: "like"
            text: qsTr("Like")
            iconName: root.view.shownReaction === "LIKE" ? "thumb_up" : "thumb_up_off_alt"
            active: root.view.shownReaction === "LIKE"
            onClicked: root.view.react("LIKE")
        }
        ActionChip {
            objectName: "dislike"
            text: qsTr("Dislike")
            iconName: root.view.shownReaction === "DISLIKE" ? "thumb_down" : "thumb_down_off_alt"
            active: root.view.shownReaction === "DISLIKE"
            onClicked: root.view.react("DISLIKE")
        }
        ActionChip {
            objectName: "add-note"
            text: qsTr("Add note")
            iconName: "note_add"
            onClicked: root.noteRequested()
        }
        Loader {
            active: root.view.downloadable
            visible: active
            sourceComponent: Component {
                VideoDownloadAction {
                    id: download
                    materialId: root.view.materialId
                    delegate: ActionChip {
                        objectName: "download-video"
                        text: download.label
                        iconName: download.iconName
                        active: download.active
                        onClicked: download.tap()
                    }
                }
            }
        }
    }
    LessonRatingCard {
        id: ratingCard
        width: parent.width
        materialId: root.view.materialId
        progress: root.view.progress
    }
}
