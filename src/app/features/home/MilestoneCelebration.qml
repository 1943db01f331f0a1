import QtQuick
import QtQuick.Controls
import Quorvel

// The celebration of a newly reached streak milestone: the earned badge on
// the navy hero background under one burst of confetti, the words and "Keep
// going". A press outside closes it too.
Popup {
    id: root

    property int days: 0

    function show(count) {
        days = count;
        open();
    }

    objectName: "milestone-celebration"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(420, (parent ? parent.width : 420) - 64)
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    background: Item {}

    contentItem: Aurora {
        implicitHeight: body.implicitHeight + 56
        radius: 28

        Item {
            Column {
                id: body
                x: 24
                y: 28
                width: parent.width - 48
                spacing: 14

                Entrance {
                    index: 0
                    width: parent.width
                    height: 96
                    MilestoneBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        days: root.days
                        earned: true
                        size: 96
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("%1-day streak!").arg(root.days)
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.HeadlineSmall, 0, 800)
                    color: "white"
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("You studied %1 days in a row. A new badge is yours — keep it going!").arg(root.days)
                    textFormat: Text.PlainText
                    font: Qv.font(Qv.BodyMedium)
                    color: Qt.rgba(1, 1, 1, 0.85)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                QvButton {
                    objectName: "milestone-ok"
                    width: parent.width
                    text: qsTr("Keep going")
                    onClicked: root.close()
                }
            }
            Loader {
                anchors.fill: parent
                // One burst while shown; none where motion is reduced.
                active: root.visible && !Qv.reducedMotion
                sourceComponent: Confetti {}
            }
        }
    }
}
