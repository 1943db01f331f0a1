import QtQuick
import Quorvel

// The topics to work on, each with where it is taught and "Study it", or a
// green box when every topic is strong.
Rectangle {
    id: root

    // See weakTopicEntries.
    required property list<weakTopicEntry> topics
    signal openRoute(string route)

    objectName: "weak-topics"
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: topics.length === 0 ? Qv.positiveSoft : Qv.negativeSoft

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        QvText {
            visible: root.topics.length === 0
            width: parent.width
            text: qsTr("Every topic is strong — well done!")
            color: Qv.positive
            fontWeight: 600
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            visible: root.topics.length > 0
            spacing: 6
            Icon {
                name: "flag_rounded"
                size: 18
                color: Qv.negative
            }
            QvText {
                text: qsTr("Work on these")
                textStyle: Qv.TitleSmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Repeater {
            model: root.topics
            delegate: Item {
                id: weak
                required property weakTopicEntry modelData
                width: column.width
                height: Math.max(weakTexts.implicitHeight, study.visible ? study.implicitHeight : 0)
                Column {
                    id: weakTexts
                    width: parent.width - (study.visible ? study.width + 8 : 0)
                    QvText {
                        width: parent.width
                        text: weak.modelData.title
                        fontWeight: 600
                        wrapMode: Text.Wrap
                    }
                    QvText {
                        width: parent.width
                        text: weak.modelData.under
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.Wrap
                    }
                }
                QvButton {
                    id: study
                    visible: weak.modelData.route !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "text"
                    text: qsTr("Study it")
                    Accessible.name: text + ": " + weak.modelData.title
                    onClicked: root.openRoute(weak.modelData.route)
                }
            }
        }
    }
}
