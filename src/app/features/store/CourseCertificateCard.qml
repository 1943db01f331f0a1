import QtQuick
import Quorvel

// The course's certificate on the course screen: a tinted card with its
// title and date and a "View" button; a tap elsewhere opens the list with
// it picked out. Nothing (no size) while the list loads, when it failed or
// when the course has no certificate.
Item {
    id: root

    required property string courseId
    readonly property alias controller: card

    implicitHeight: card.shown ? box.implicitHeight : 0
    visible: card.shown

    CourseCertificateController {
        id: card
        courseId: root.courseId
    }

    QvCard {
        id: box
        objectName: "course-certificate"
        width: parent.width
        padding: 16
        color: Qv.warningSoft
        radius: Adaptive.desktopLayout ? 10 : 24
        tappable: true
        Accessible.name: heading.text + " " + line.text
        onTapped: card.openList()

        Item {
            implicitHeight: Math.max(texts.implicitHeight, view.implicitHeight)

            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: view.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                QvText {
                    id: heading
                    width: parent.width
                    text: qsTr("🎓 Certificate")
                    textStyle: Qv.TitleMedium
                    fontWeight: 800
                    Accessible.role: Accessible.Heading
                }
                QvText {
                    id: line
                    objectName: "course-certificate-line"
                    width: parent.width
                    text: card.line
                    textFormat: Text.PlainText
                    textStyle: Qv.BodyMedium
                    color: Qv.muted
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            QvButton {
                id: view
                objectName: "course-certificate-view"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "visibility"
                text: qsTr("View")
                Accessible.description: line.text
                onClicked: card.view()
            }
        }
    }
}
