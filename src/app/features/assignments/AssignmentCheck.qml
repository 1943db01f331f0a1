import QtQuick
import Quorvel

// The teacher's check of the latest hand-in: checked or sent back, the IELTS
// band with its criteria, the marks, the comment and the checked copy.
QvCard {
    id: root

    required property AssignmentScreenController controller

    objectName: "assignment-check"
    padding: 16

    Column {
        spacing: 8

        Overline {
            width: parent.width
            text: root.controller.redo ? qsTr("Your teacher asked you to do it again") : qsTr("Checked")
            color: root.controller.redo ? Qv.amber : Qv.success
        }
        QvText {
            objectName: "assignment-band"
            width: parent.width
            visible: text !== ""
            text: root.controller.bandLine
            textStyle: Qv.HeadlineSmall
            fontWeight: Font.ExtraBold
            color: Qv.violet
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: root.controller.criteria
            delegate: Column {
                required property var modelData
                objectName: "assignment-band-" + modelData.code
                width: parent.width
                spacing: 2
                Item {
                    width: parent.width
                    implicitHeight: bandValue.implicitHeight
                    QvText {
                        width: parent.width - bandValue.width - 8
                        text: modelData.name
                        wrapMode: Text.Wrap
                    }
                    QvText {
                        id: bandValue
                        anchors.right: parent.right
                        text: modelData.band
                        textStyle: Qv.TitleSmall
                        fontWeight: Font.Bold
                    }
                }
                QvText {
                    width: parent.width
                    visible: modelData.comment !== ""
                    text: modelData.comment
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.Wrap
                }
            }
        }
        QvText {
            objectName: "assignment-marks"
            width: parent.width
            visible: text !== ""
            text: root.controller.marksLine
            textStyle: Qv.HeadlineSmall
            fontWeight: Font.ExtraBold
            color: Qv.success
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            width: parent.width
            visible: root.controller.comment !== ""
            text: qsTr("Teacher's comment")
            textStyle: Qv.LabelLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        QvText {
            objectName: "assignment-comment"
            width: parent.width
            visible: root.controller.comment !== ""
            text: root.controller.comment
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        QvText {
            width: parent.width
            visible: root.controller.hasCorrection
            text: qsTr("Checked copy")
            textStyle: Qv.LabelLarge
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AssignmentFileTile {
            width: parent.width
            visible: root.controller.hasCorrection
            file: root.controller.correction
            onOpened: root.controller.openCorrection()
        }
    }
}
