import QtQuick
import QtQuick.Controls
import Quorvel

// The open-source licences: the app's name and version over each library
// and font the app ships with and its licence.
BottomSheet {
    id: root

    required property AboutController about

    objectName: "about-licences-sheet"

    Flickable {
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: parent.width
            spacing: 4

            QvText {
                width: parent.width
                text: qsTr("Open-source licences")
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            QvText {
                width: parent.width
                bottomPadding: 12
                text: root.about.displayName + " " + root.about.versionLabel
                textStyle: Qv.BodySmall
                color: Qv.muted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: root.about.licences

                delegate: Item {
                    id: row

                    required property var modelData

                    objectName: "about-licence-" + index
                    width: parent ? parent.width : 0
                    height: Math.max(name.implicitHeight, licence.implicitHeight) + 16
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.modelData.name + ", " + row.modelData.licence

                    required property int index

                    QvText {
                        id: name
                        width: parent.width * 0.45
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.name
                        textStyle: Qv.BodyMedium
                        Accessible.ignored: true
                    }
                    QvText {
                        id: licence
                        x: parent.width * 0.45 + 8
                        width: parent.width - x
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.licence
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        horizontalAlignment: Text.AlignRight
                        Accessible.ignored: true
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Qv.line
                    }
                }
            }
        }
    }
}
