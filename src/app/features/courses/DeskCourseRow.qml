import QtQuick
import Quorvel

// One course as a desktop row: its picture, title and subject, how much of
// it is done, and either a chevron (`compact`, in the "My courses" card) or
// the course's newest recent item with "Continue" (the full form). A tap on
// the row opens the course.
//
// `course` is a MyCourse (id, title, subject, thumbnailUrl); `last` the
// course's newest RecentItem (id, title) or nothing.
Item {
    id: root

    required property var course
    property bool compact: true
    property var last: null
    // What the row lies on (its card's white): the picture's rounded corners
    // are drawn in it.
    property color backdrop: "white"
    readonly property bool lit: tap.containsMouse || root.activeFocus

    readonly property string courseId: course ? course.id : ""
    readonly property bool hasLast: !!root.last && (root.last.id ?? "") !== ""

    objectName: "course-" + courseId
    implicitWidth: 600
    implicitHeight: Math.max(picture.height, texts.implicitHeight, 40) + (compact ? 20 : 24)
    Accessible.role: Accessible.Button
    Accessible.name: course ? course.title : ""
    Accessible.onPressAction: rowControl.openCourse()
    activeFocusOnTab: true
    Keys.onReturnPressed: rowControl.openCourse()
    Keys.onSpacePressed: rowControl.openCourse()

    DeskCourseRowController {
        id: rowControl
        courseId: root.courseId
    }

    Rectangle {
        anchors.fill: parent
        color: root.lit ? Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.04) : "transparent"
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: rowControl.openCourse()
    }

    Item {
        id: picture
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.compact ? 84 : 120
        height: root.compact ? 48 : 68

        CoursePicture {
            anchors.fill: parent
            url: root.course ? (root.course.thumbnailUrl ?? "") : ""

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qv.navy }
                    GradientStop { position: 1; color: Qv.violet }
                }
                Icon {
                    anchors.centerIn: parent
                    name: "menu_book"
                    size: parent.height * 0.45
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
            }
        }
    }

    // The rounded corners: a ring in the row's colour whose inner edge is the
    // picture's outline, over the picture's square corners. A mask would
    // draw each picture off screen first, which the software renderer pays
    // for in memory and time.
    Rectangle {
        anchors.fill: picture
        anchors.margins: -3
        radius: 6 + 3
        color: "transparent"
        border.width: 3
        border.color: root.lit ? Qt.tint(root.backdrop, Qt.rgba(Qv.violet.r, Qv.violet.g, Qv.violet.b, 0.04))
                               : root.backdrop
    }

    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: progress.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        QvText {
            objectName: "course-row-title"
            width: parent.width
            text: root.course ? root.course.title : ""
            textFormat: Text.PlainText
            textStyle: Qv.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        QvText {
            width: parent.width
            visible: text !== ""
            text: root.course ? (root.course.subject ?? "") : ""
            textFormat: Text.PlainText
            textStyle: Qv.BodySmall
            color: Qv.muted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Column {
        id: progress
        anchors.right: root.compact ? chevron.left : lastColumn.left
        anchors.rightMargin: root.compact ? 8 : 24
        anchors.verticalCenter: parent.verticalCenter
        width: root.compact ? 160 : 220
        spacing: 6

        DeskBar {
            objectName: "course-row-bar"
            width: parent.width
            value: Math.max(0, rowControl.percent) / 100
            fill: Qv.violet
        }
        QvText {
            objectName: "course-row-percent"
            width: parent.width
            visible: rowControl.percent >= 0
            text: visible ? qsTr("%1% complete").arg(rowControl.percent) : ""
            textStyle: Qv.BodySmall
            color: Qv.muted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Icon {
        id: chevron
        visible: root.compact
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.compact ? implicitWidth : 0
        name: "chevron_right"
        size: 20
        color: Qv.faint
    }

    QvText {
        id: lastColumn
        objectName: "course-row-last"
        visible: !root.compact
        anchors.right: continueButton.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.compact ? 0 : 200
        text: root.hasLast ? (root.last.title ?? "") : "—"
        textFormat: Text.PlainText
        textStyle: Qv.BodySmall
        color: root.hasLast ? Qv.violet : Qv.muted
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    DeskButton {
        id: continueButton
        objectName: "course-continue-" + root.courseId
        visible: !root.compact
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.compact ? 0 : implicitWidth
        filled: true
        text: qsTr("Continue")
        // Every row has one: the course tells them apart.
        Accessible.name: root.course ? qsTr("Continue %1").arg(root.course.title) : text
        onClicked: rowControl.openMaterial(root.hasLast ? root.last.id : "")
    }
}
