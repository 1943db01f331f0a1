import QtQuick
import QtQuick.Controls
import Quorvel

// The pages added so far as a strip of thumbnails in hand-in order, each
// with its number and, while the form is free, a remove button. Dragging a
// thumbnail along the strip moves its page to where it is dropped.
Flickable {
    id: root

    required property AssignmentForm form
    readonly property real step: 72 + 8

    implicitHeight: 96
    contentWidth: row.width
    contentHeight: 96
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width

    Row {
        id: row
        spacing: 8

        Repeater {
            model: root.form.pages
            delegate: Item {
                id: slot

                required property var modelData
                required property int index

                width: 72
                height: 96
                z: drag.active ? 1 : 0

                Rectangle {
                    id: thumb
                    objectName: "assignment-page-" + slot.index
                    width: 72
                    height: 96
                    radius: 12
                    color: Qv.violetSoft
                    clip: true
                    activeFocusOnTab: true
                    border.width: activeFocus ? 2 : 0
                    border.color: Qv.violet
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Page %1").arg(slot.index + 1)
                    Accessible.description: qsTr("Ctrl and the arrow keys move it")
                    // The keyboard's way to reorder: Ctrl+Left and Ctrl+Right.
                    Keys.onPressed: event => {
                        if (!(event.modifiers & Qt.ControlModifier) || !root.form.canChangePages)
                            return;
                        if (event.key === Qt.Key_Left && slot.index > 0) {
                            root.form.move(slot.index, slot.index - 1);
                            event.accepted = true;
                        } else if (event.key === Qt.Key_Right && slot.index < root.form.pageCount - 1) {
                            root.form.move(slot.index, slot.index + 1);
                            event.accepted = true;
                        }
                    }

                    Image {
                        id: picture
                        anchors.fill: parent
                        visible: !slot.modelData.isPdf && status === Image.Ready
                        source: slot.modelData.thumbnail
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 144
                        asynchronous: true
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !picture.visible
                        name: slot.modelData.isPdf ? "picture_as_pdf" : "image"
                        size: 28
                        color: Qv.violet
                    }
                    Rectangle {
                        x: 4
                        y: 4
                        width: 20
                        height: 20
                        radius: 10
                        color: Qt.rgba(0, 0, 0, 0.54)
                        Text {
                            anchors.centerIn: parent
                            text: slot.index + 1
                            color: "white"
                            font.pixelSize: 11
                            textFormat: Text.PlainText
                            Accessible.ignored: true
                        }
                    }
                    ToolButton {
                        objectName: "assignment-remove-" + slot.index
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 28
                        height: 28
                        visible: root.form.canChangePages
                        Accessible.name: qsTr("Remove page %1").arg(slot.index + 1)
                        contentItem: Icon {
                            name: "cancel"
                            size: 20
                            color: Qt.rgba(0, 0, 0, 0.54)
                        }
                        background: null
                        onClicked: root.form.remove(slot.index)
                    }
                    DragHandler {
                        id: drag
                        enabled: root.form.canChangePages
                        yAxis.enabled: false
                        onActiveChanged: {
                            if (active)
                                return;
                            const to = Math.max(0, Math.min(root.form.pageCount - 1,
                                Math.round((slot.x + thumb.x) / root.step)));
                            thumb.x = 0;
                            if (to !== slot.index)
                                root.form.move(slot.index, to);
                        }
                    }
                }
            }
        }
    }
}
