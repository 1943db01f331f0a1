import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The sign-in screen: coaching code, phone number, one-time code. Narrow
// windows show the form on a panel under the brand on the aurora; wide ones
// a brand panel beside a card holding the form.
Item {
    id: root

    // From the route: "adding", "code" and "signUp".
    property var arguments: ({})
    readonly property alias controller: login
    readonly property bool wide: Adaptive.isWide

    objectName: "loginScreen"

    LoginController {
        id: login
    }

    // The route's arguments may be given right after the page is made, so
    // the screen opens once that is over.
    Component.onCompleted: Qt.callLater(() => login.open(root.arguments || {}))

    function pickCountry() {
        if (login.busy)
            return;
        const picker = pickerComponent.createObject(root, {
            currentIso: login.countryIso,
            wide: root.wide
        });
        picker.picked.connect(iso => login.setCountry(iso));
        picker.closed.connect(() => picker.destroy());
        picker.open();
    }

    Component {
        id: pickerComponent
        CountryPicker {}
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.wide ? wideLayout : narrowLayout
    }

    // A headline that cross-fades when its text changes.
    component Headline: Item {
        id: headline

        property string text
        property font font
        property color color: "white"
        property int horizontalAlignment: Text.AlignLeft
        property string shownText: text

        implicitHeight: label.implicitHeight

        onTextChanged: fade.restart()

        SequentialAnimation {
            id: fade
            NumberAnimation { target: label; property: "opacity"; to: 0; duration: 160 }
            ScriptAction { script: headline.shownText = headline.text }
            NumberAnimation { target: label; property: "opacity"; to: 1; duration: 160 }
        }

        QvText {
            id: label
            objectName: "login-headline"
            width: parent.width
            text: headline.shownText
            font: headline.font
            color: headline.color
            horizontalAlignment: headline.horizontalAlignment
        }
    }

    Component {
        id: narrowLayout

        Aurora {
            intensity: 1

            Flickable {
                id: flick
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: column
                    width: flick.width
                    height: Math.max(flick.height, implicitHeight)
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 16
                        Layout.preferredHeight: 44

                        GlassButton {
                            objectName: "login-back"
                            visible: login.canGoBack
                            icon: "arrow_back"
                            tooltip: qsTr("Back")
                            onTapped: login.back()
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        LoginStepDots {
                            dark: true
                            step: login.step
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }

                    Item {
                        objectName: "brand-mark"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 200

                        Image {
                            anchors.fill: parent
                            source: login.markSource
                            visible: status === Image.Ready
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                    }

                    QvText {
                        Layout.alignment: Qt.AlignHCenter
                        text: login.brandName
                        textStyle: Qv.LabelMedium
                        font.letterSpacing: 3
                        color: Qt.rgba(1, 1, 1, 0.75)
                    }

                    Headline {
                        Layout.fillWidth: true
                        Layout.margins: 24
                        horizontalAlignment: Text.AlignHCenter
                        font: Qv.fontWith(Qv.HeadlineMedium, 0, Font.Bold)
                        text: login.headlineLabel !== "" ? login.headlineLabel : qsTr("Your coaching,\nin your pocket.")
                    }

                    Item {
                        Layout.fillHeight: true
                    }

                    // The form's panel, rounded at the top, on the window's lower edge.
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: form.implicitHeight + 56
                        radius: 28
                        color: "white"

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.radius
                            color: parent.color
                        }

                        LoginForm {
                            id: form
                            x: 24
                            y: 28
                            width: parent.width - 48
                            height: implicitHeight
                            controller: login
                            wide: false
                            onPickCountry: root.pickCountry()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: wideLayout

        RowLayout {
            spacing: 0

            Aurora {
                objectName: "login-brand"
                Layout.fillHeight: true
                Layout.preferredWidth: Math.max(380, Math.min(520, root.width * 0.38))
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
                                    id: wideMark
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    source: login.markSource
                                    visible: status === Image.Ready
                                    fillMode: Image.PreserveAspectFit
                                }
                                Icon {
                                    anchors.centerIn: parent
                                    visible: wideMark.status !== Image.Ready
                                    name: "school"
                                    size: 22
                                    color: "white"
                                }
                            }
                            QvText {
                                Layout.fillWidth: true
                                text: login.brandName
                                textStyle: Qv.TitleMedium
                                color: "white"
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                            }
                        }

                        Item {
                            Layout.fillHeight: true
                        }

                        Headline {
                            Layout.fillWidth: true
                            font: Qv.fontWith(Qv.DisplaySmall, 0, Font.Bold)
                            text: login.headlineLabel !== "" ? login.headlineLabel : qsTr("Your coaching,\non your computer.")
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
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 12

                                Icon {
                                    name: modelData.icon
                                    size: 20
                                    color: Qv.mint
                                }
                                QvText {
                                    Layout.fillWidth: true
                                    text: modelData.text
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

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Qv.canvas

                Flickable {
                    id: cardFlick
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: Math.max(height, card.height + 64)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Rectangle {
                        id: card
                        objectName: "login-card"
                        width: Math.min(420, cardFlick.width - 48)
                        height: cardColumn.implicitHeight + 64
                        x: (cardFlick.width - width) / 2
                        y: Math.max(32, (cardFlick.height - height) / 2)
                        radius: 10
                        color: "white"
                        border.width: 1
                        border.color: Qv.deskLine

                        ColumnLayout {
                            id: cardColumn
                            x: 32
                            y: 32
                            width: parent.width - 64
                            spacing: 20

                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 32

                                RoundButton {
                                    objectName: "login-back"
                                    visible: login.canGoBack
                                    width: 32
                                    height: 32
                                    padding: 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    Accessible.name: qsTr("Back")
                                    ToolTip.visible: hovered
                                    ToolTip.text: qsTr("Back")
                                    ToolTip.delay: 500
                                    onClicked: login.back()
                                    contentItem: Icon {
                                        name: "arrow_back"
                                        size: 18
                                        color: Qv.ink
                                    }
                                    background: Rectangle {
                                        radius: 16
                                        color: parent.hovered ? Qv.canvas : "white"
                                        border.width: 1
                                        border.color: Qv.deskLine
                                    }
                                }
                                LoginStepDots {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    step: login.step
                                }
                            }

                            LoginForm {
                                Layout.fillWidth: true
                                Layout.preferredHeight: implicitHeight
                                controller: login
                                wide: true
                                onPickCountry: root.pickCountry()
                            }
                        }
                    }
                }
            }
        }
    }
}
