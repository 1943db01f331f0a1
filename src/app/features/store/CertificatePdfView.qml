import QtQuick
import QtQuick.Controls
import Quorvel

// A PDF from bytes in memory: its pages one under the other, 16 apart and
// from the edges, to scroll and zoom (Ctrl and the wheel, a pinch, or the
// zoom keys). A new `sourceName` reads the bytes again. When the document
// cannot be read it says so in place of the pages.
Rectangle {
    id: root

    required property var bytes
    required property string sourceName
    property real zoom: 1
    readonly property alias pages: pdf

    color: Qv.canvas
    clip: true

    function setZoom(value) {
        zoom = Math.max(0.5, Math.min(3, value));
    }

    PdfPages {
        id: pdf
    }
    Component.onCompleted: pdf.load(root.bytes, root.sourceName)
    onSourceNameChanged: pdf.load(root.bytes, root.sourceName)

    Flickable {
        id: flick
        objectName: "certificate-pdf-pages"
        anchors.fill: parent
        visible: !pdf.failed
        contentWidth: Math.max(width, pageColumn.width + 32)
        contentHeight: pageColumn.height + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Column {
            id: pageColumn
            x: Math.max(16, (flick.width - width) / 2)
            y: 16
            spacing: 16
            width: (flick.width - 32) * root.zoom

            Repeater {
                model: pdf.pageCount
                delegate: PdfPageItem {
                    required property int index
                    objectName: "certificate-pdf-page-" + index
                    pages: pdf
                    page: index
                    width: pageColumn.width
                    height: width * pdf.pageAspect(index)
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Page %1").arg(index + 1)
                }
            }
        }

        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            onWheel: event => root.setZoom(root.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1))
        }
        PinchHandler {
            property real startZoom: 1
            target: null
            onActiveChanged: if (active) startZoom = root.zoom
            onActiveScaleChanged: if (active) root.setZoom(startZoom * activeScale)
        }
    }

    Shortcut {
        sequences: [StandardKey.ZoomIn]
        enabled: root.visible && !pdf.failed
        onActivated: root.setZoom(root.zoom * 1.25)
    }
    Shortcut {
        sequences: [StandardKey.ZoomOut]
        enabled: root.visible && !pdf.failed
        onActivated: root.setZoom(root.zoom / 1.25)
    }

    QvText {
        objectName: "certificate-pdf-unreadable"
        visible: pdf.failed
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("This PDF can't be shown here. Download or share it to open it in another app.")
        color: Qv.muted
    }
}
