import QtQuick
import QtQuick.Layouts
import Quorvel

// The wide sign-in screen's brand side: the mark and name, the headline and
// what the app offers, on the aurora.
Aurora {
    id: root

    required property LoginController controller

    objectName: "login-brand"
    intensity: 0.6

    Item {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 44
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                // The mark in a small navy tile; a school icon without one.
                Rectangle {
                    objectName: "brand-mark"
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    radius: 10
                    color: Qv.navy
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.18)

                    Image {
                        id: mark
                        anchors.fill: parent
                        anchors.margins: 6
                        source: root.controller.markSource
                        visible: status === Image.Ready
                        fillMode: Image.PreserveAspectFit
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: mark.status !== Image.Ready
                        name: "school"
                        size: 22
                        color: "white"
                    }
                }
                QvText {
                    Layout.fillWidth: true
                    text: root.controller.brandName
                    textStyle: Qv.TitleMedium
                    color: "white"
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }

            Item {
                Layout.fillHeight: true
            }

            LoginHeadline {
                Layout.fillWidth: true
                font: Qv.fontWith(Qv.DisplaySmall, 0, Font.Bold)
                text: root.controller.headlineLabel !== "" ? root.controller.headlineLabel : qsTr("Your coaching,\non your computer.")
            }

            Rectangle {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 4
                radius: 2
                color: Qv.mint
            }

            Repeater {
                model: [
                    {icon: "menu_book", text: qsTr("Lessons, live classes and tests in one place")},
                    {icon: "insights", text: qsTr("Your progress, notes and doubts, always with you")}
                ]
                RowLayout {
                    id: feature
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 12

                    Icon {
                        name: feature.modelData.icon
                        size: 20
                        color: Qv.mint
                    }
                    QvText {
                        Layout.fillWidth: true
                        text: feature.modelData.text
                        color: Qt.rgba(1, 1, 1, 0.85)
                    }
                }
            }

            Item {
                Layout.fillHeight: true
            }

            QvText {
                text: "Quorvel"
                textStyle: Qv.LabelSmall
                color: Qt.rgba(1, 1, 1, 0.45)
            }
        }
    }
}
