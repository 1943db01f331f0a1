import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One enrolled course: the course picture under a dark scrim once it has
// loaded, else a soft gradient in the colours of its subject with the
// subject's glyph large and faint at the top end; a small gradient tile with
// the glyph, the subject as an overline, the title and, unless `compact`
// (the Today tab's strip), the description; a round arrow. A tap opens the
// course.
Item {
    id: root

    required property string courseId
    required property string title
    property string subject
    property string description
    property string thumbnailUrl
    property bool compact: false
    property Router router: StudentApp.router

    readonly property var tone: SubjectTone.of(courseId, subject)
    readonly property bool pictured: picture.ready
    readonly property color ink: pictured ? "white" : Qv.ink

    function go() {
        root.router.push(CourseCards.route(root.courseId));
    }

    objectName: "course-" + courseId
    implicitHeight: compact ? 172 : Math.max(148, body.implicitHeight + 36)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.go()
    Keys.onReturnPressed: root.go()
    Keys.onSpacePressed: root.go()

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.go()

        Rectangle {
            id: card
            radius: Qv.cardRadius
            border.width: 1
            border.color: Qt.rgba(root.tone.accent.r, root.tone.accent.g, root.tone.accent.b, 0.12)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.tone.soft }
                GradientStop { position: 1; color: Qt.tint(root.tone.soft, Qt.rgba(1, 1, 1, 0.5)) }
            }
            clip: true
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: card.width
                    height: card.height
                    radius: card.radius
                }
            }

            CoursePicture {
                id: picture
                anchors.fill: parent
                url: root.thumbnailUrl

                Icon {
                    objectName: "course-faint-icon"
                    x: parent.width - width + 22
                    y: -18
                    name: root.tone.icon
                    size: root.compact ? 150 : 140
                    color: Qt.rgba(root.tone.accent.r, root.tone.accent.g, root.tone.accent.b, 0.10)
                }
            }
            PictureScrim {
                anchors.fill: parent
                visible: root.pictured
                topOpacity: 0.05
                bottomOpacity: 0.78
            }

            Item {
                id: body
                anchors.fill: parent
                anchors.margins: 18
                implicitHeight: top.height + 12 + bottom.implicitHeight

                Row {
                    id: top
                    spacing: 10
                    height: 40

                    Rectangle {
                        width: 40
                        height: 40
                        radius: 12
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.tone.accent }
                            GradientStop { position: 1; color: root.tone.deep }
                        }
                        Icon {
                            anchors.centerIn: parent
                            name: root.tone.icon
                            size: 22
                            color: "white"
                        }
                    }
                    Overline {
                        objectName: "course-overline"
                        anchors.verticalCenter: parent.verticalCenter
                        width: body.width - 50
                        visible: root.subject !== ""
                        text: root.subject
                        color: root.pictured ? "white" : root.tone.deep
                    }
                }

                Item {
                    id: bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    implicitHeight: Math.max(texts.implicitHeight, 34)
                    height: implicitHeight

                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.right: arrow.left
                        anchors.rightMargin: 12
                        anchors.bottom: parent.bottom
                        spacing: 4

                        QvText {
                            objectName: "course-title"
                            width: parent.width
                            text: root.title
                            textStyle: Qv.TitleLarge
                            color: root.ink
                            elide: Text.ElideRight
                            maximumLineCount: 2
                        }
                        QvText {
                            objectName: "course-description"
                            width: parent.width
                            visible: !root.compact && root.description !== ""
                            text: root.description
                            textStyle: Qv.BodySmall
                            color: root.pictured ? Qt.rgba(1, 1, 1, 0.85) : Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                        }
                    }
                    Rectangle {
                        id: arrow
                        objectName: "course-arrow-" + root.courseId
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 34
                        height: 34
                        radius: 17
                        color: root.pictured ? "white" : root.tone.deep
                        Icon {
                            anchors.centerIn: parent
                            name: "arrow_forward_rounded"
                            size: 18
                            color: root.pictured ? root.tone.deep : "white"
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        radius: Qv.cardRadius
        border.width: 2
        border.color: Qv.violet
    }
}
