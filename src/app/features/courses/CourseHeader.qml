import QtQuick
import Quorvel

// The course screen's header: a diagonal gradient of the course's colours
// (the course picture under a scrim once it has loaded), Back, the subject,
// the title, the description and the counters.
Item {
    id: root

    required property CourseScreenController controller
    required property var tone

    objectName: "course-header"
    implicitHeight: content.implicitHeight + 36

    Rectangle {
        id: box
        anchors.fill: parent
        // Only the lower corners are rounded: the square band covers the top.
        radius: 28
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.tone.deep }
            GradientStop { position: 1; color: root.tone.accent }
        }
        clip: true

        CoursePicture {
            id: picture
            anchors.fill: parent
            url: root.controller.pictureUrl

            Icon {
                x: parent.width - width * 0.7
                y: -30
                name: root.tone.icon
                size: 200
                color: Qt.rgba(1, 1, 1, 0.1)
            }
        }
        PictureScrim {
            anchors.fill: parent
            visible: picture.ready
            topOpacity: 0.45
            bottomOpacity: 0.82
        }
    }
    Rectangle {
        width: parent.width
        height: 28
        color: root.tone.deep
        visible: !picture.ready
    }

    Column {
        id: content
        x: 20
        y: 12
        width: parent.width - 40
        spacing: 8

        GlassButton {
            objectName: "course-back"
            icon: "arrow_back_rounded"
            tooltip: qsTr("Back")
            onTapped: root.controller.back()
        }
        Entrance {
            index: 0
            width: parent.width
            visible: root.controller.subject !== ""
            Overline {
                text: root.controller.subject
                color: "white"
            }
        }
        // A course not known yet (or not reachable) shows no empty title
        // or figures: only Back over the loading or error state.
        Entrance {
            index: 1
            width: parent.width
            visible: root.controller.title !== ""
            QvText {
                objectName: "course-title"
                text: root.controller.title
                textStyle: Qv.HeadlineSmall
                color: "white"
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Entrance {
            index: 2
            width: parent.width
            visible: root.controller.description !== ""
            QvText {
                text: root.controller.description
                textStyle: Qv.BodyMedium
                color: Qt.rgba(1, 1, 1, 0.85)
                elide: Text.ElideRight
                maximumLineCount: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Entrance {
            index: 3
            width: parent.width
            visible: root.controller.title !== ""
            Rectangle {
                objectName: "course-counters"
                implicitHeight: 72
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.14)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.18)

                Row {
                    id: counters
                    anchors.fill: parent
                    readonly property int columns: root.controller.videoCount > 0 ? 4 : 3
                    Repeater {
                        model: [
                            { label: qsTr("Subjects"), value: root.controller.subjectCount, suffix: "" },
                            { label: qsTr("Notes"), value: root.controller.notesCount, suffix: "" },
                            { label: qsTr("Videos"), value: root.controller.videoCount, suffix: "" },
                            { label: qsTr("Watched"), value: root.controller.watched, suffix: "%" }
                        ]
                        delegate: Item {
                            id: cell
                            required property var modelData
                            required property int index
                            width: counters.width / counters.columns
                            height: counters.height
                            visible: index < counters.columns
                            Stat {
                                anchors.centerIn: parent
                                value: cell.modelData.value
                                label: cell.modelData.label
                                suffix: cell.modelData.suffix
                                onDark: true
                            }
                        }
                    }
                }
            }
        }
    }
}
