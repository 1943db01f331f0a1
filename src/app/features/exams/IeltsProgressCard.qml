import QtQuick
import Quorvel

// The IELTS block of the progress page: target band, overall band and days
// to the exam, then each module's latest band on the 0 to 9 scale with the
// target marked, the best band and how far the target is. "Set target"
// opens the target sheet.
QvCard {
    id: root

    // See ieltsEntry.
    required property ieltsEntry ielts
    signal setTarget

    objectName: "ielts-progress"
    padding: 18

    component Figure: Column {
        required property string value
        required property string label
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value
        QvText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            textStyle: Qv.HeadlineSmall
            fontWeight: 800
        }
        QvText {
            width: parent.width
            text: parent.label
            textStyle: Qv.LabelMedium
            color: Qv.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Column {
        spacing: 14

        Item {
            width: parent.width
            height: edit.implicitHeight
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                text: "IELTS"
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvButton {
                id: edit
                objectName: "ielts-edit"
                anchors.right: parent.right
                kind: "text"
                iconName: "flag_rounded"
                text: qsTr("Set target")
                onClicked: root.setTarget()
            }
        }
        Row {
            id: figures
            width: parent.width
            readonly property real third: width / 3
            Figure {
                objectName: "ielts-target"
                width: figures.third
                value: root.ielts.target
                label: qsTr("Target band")
            }
            Figure {
                objectName: "ielts-overall"
                width: figures.third
                value: root.ielts.overall
                label: qsTr("Overall band")
            }
            Figure {
                objectName: "ielts-exam"
                width: figures.third
                value: root.ielts.days
                label: root.ielts.examLabel
            }
        }
        QvText {
            visible: !root.ielts.hasOverall
            width: parent.width
            text: qsTr("The overall band shows once all four modules have a band.")
            textStyle: Qv.BodySmall
            color: Qv.muted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: root.ielts.modules
            delegate: Column {
                id: module
                required property ieltsModuleEntry modelData
                objectName: "ielts-module-" + modelData.code
                width: parent.width
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + " " + modelData.latest
                Item {
                    width: parent.width
                    height: moduleName.implicitHeight
                    QvText {
                        id: moduleName
                        text: module.modelData.name
                        textStyle: Qv.TitleSmall
                    }
                    QvText {
                        anchors.right: parent.right
                        text: module.modelData.latest
                        textStyle: Qv.TitleSmall
                        fontWeight: 800
                    }
                }
                Item {
                    width: parent.width
                    height: 14
                    Rectangle {
                        y: 3
                        width: parent.width
                        height: 8
                        radius: 4
                        color: Qv.line
                        Rectangle {
                            width: parent.width * module.modelData.fill
                            height: parent.height
                            radius: 4
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop {
                                    position: 0
                                    color: Qv.violet
                                }
                                GradientStop {
                                    position: 1
                                    color: Qv.teal
                                }
                            }
                        }
                    }
                    Rectangle {
                        visible: module.modelData.mark >= 0
                        x: parent.width * module.modelData.mark - 1
                        width: 2
                        height: 14
                        color: Qv.navy
                    }
                }
                Item {
                    visible: module.modelData.best !== "" || module.modelData.gap !== ""
                    width: parent.width
                    height: visible ? Math.max(best.implicitHeight, gap.implicitHeight) : 0
                    QvText {
                        id: best
                        anchors.verticalCenter: parent.verticalCenter
                        text: module.modelData.best
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                    }
                    Pill {
                        id: gap
                        visible: module.modelData.gap !== ""
                        anchors.right: parent.right
                        label: module.modelData.gap
                        textColor: module.modelData.gapTone
                        small: false
                    }
                }
            }
        }
    }
}
