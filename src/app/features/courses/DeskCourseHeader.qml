import QtQuick
import Quorvel

// The desktop course header: the course picture (a violet gradient with a
// faint book until it loads) and beside it the subject, the title, the
// description and the counters.
DeskCard {
    id: root

    required property CourseScreenController controller

    objectName: "course-header"
    padding: 20

    Item {
        implicitHeight: Math.max(126, texts.implicitHeight)

        Rectangle {
            id: frame
            width: 224
            height: 126
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qv.deepViolet }
                GradientStop { position: 1; color: Qv.violet }
            }
            clip: true

            CoursePicture {
                anchors.fill: parent
                url: root.controller.pictureUrl

                Icon {
                    anchors.centerIn: parent
                    name: "menu_book_rounded"
                    size: 44
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
            }
        }
        Column {
            id: texts
            anchors.left: frame.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            spacing: 6

            DeskOverline {
                visible: root.controller.subject !== ""
                label: root.controller.subject
            }
            QvText {
                objectName: "course-title"
                width: parent.width
                text: root.controller.title
                textStyle: Qv.HeadlineSmall
                fontWeight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: Math.min(parent.width, 720)
                visible: root.controller.description !== ""
                text: root.controller.description
                color: Qv.muted
                elide: Text.ElideRight
                maximumLineCount: 3
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Flow {
                objectName: "course-counters"
                width: parent.width
                spacing: 32
                topPadding: 6
                Repeater {
                    model: [
                        { label: qsTr("Subjects"), value: root.controller.subjectCount + "" },
                        { label: qsTr("Notes"), value: root.controller.notesCount + "" },
                        { label: qsTr("Videos"), value: root.controller.videoCount + "" },
                        { label: qsTr("Watched"), value: root.controller.watched + "%" }
                    ]
                    delegate: Column {
                        required property var modelData
                        required property int index
                        visible: index < 3 || root.controller.videoCount > 0
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.value + " " + modelData.label
                        QvText {
                            text: parent.modelData.value
                            textStyle: Qv.TitleLarge
                            fontWeight: Font.Bold
                            wrapMode: Text.NoWrap
                        }
                        QvText {
                            text: parent.modelData.label
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
        }
    }
}
