import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The top bar of a desktop page: Back, the breadcrumbs and an optional
// `trailing` view. Back says `backRequested` when `customBack`, else goes to
// the page underneath, or home when there is none. `crumbs` is a list of
// {label, route}; a crumb with a route that is not the last opens it on top.
Rectangle {
    id: root

    property var crumbs: []
    property bool customBack: false
    property Component trailing: null
    property Router router: StudentApp.router
    signal backRequested

    function back() {
        if (root.customBack)
            root.backRequested();
        else
            root.router.back("/");
    }

    implicitHeight: 52
    color: Qv.canvas

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qv.deskLine
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0

        QvButton {
            objectName: "desk-back"
            kind: "text"
            iconName: "arrow_back"
            leftPadding: 8
            rightPadding: 8
            Accessible.name: qsTr("Back")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Back")
            ToolTip.delay: 500
            onClicked: root.back()
        }
        Item {
            implicitWidth: 6
        }
        // The trail takes what Back and `trailing` leave. Each label keeps
        // its natural width while the whole trail fits; past that the
        // longest give way first, none below 96 while the bar has that much
        // for each (Kit.crumbWidths), so crumbs never overlap and a parent
        // never shrinks to a bare ellipsis. The widths follow the labels'
        // natural widths, so a title that arrives after the first frame
        // takes its room then.
        Item {
            id: trail
            objectName: "desk-crumbs"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // Room of a separator: the chevron with 8 on either side.
            readonly property real separator: 32
            // Counts the crumbs made and dropped: new crumbs of as many
            // labels leave the count alone, yet their widths must be read.
            property int made: 0
            readonly property var natural: {
                void trail.made;
                const widths = [];
                for (let index = 0; index < crumbRepeater.count; ++index) {
                    const crumb = crumbRepeater.itemAt(index);
                    widths.push(crumb ? crumb.naturalWidth : 0);
                }
                return widths;
            }
            readonly property var widths: Kit.crumbWidths(natural,
                width - Math.max(0, crumbRepeater.count - 1) * separator, 96)

            Row {
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    id: crumbRepeater
                    model: root.crumbs
                    onItemAdded: ++trail.made
                    onItemRemoved: ++trail.made
                    delegate: Row {
                        id: crumb
                        required property var modelData
                        required property int index
                        readonly property bool last: index === root.crumbs.length - 1
                        readonly property bool tappable: !!modelData.route && !last
                        readonly property real naturalWidth: label.implicitWidth

                        Item {
                            visible: crumb.index > 0
                            width: trail.separator
                            height: label.height
                            Icon {
                                anchors.centerIn: parent
                                name: "chevron_right"
                                size: 16
                                color: Qv.faint
                            }
                        }
                        Text {
                            id: label
                            objectName: "desk-crumb-" + crumb.index
                            width: trail.widths[crumb.index] ?? 0
                            text: crumb.modelData.label
                            textFormat: Text.PlainText
                            font: crumb.last ? Qv.font(Qv.TitleSmall) : Qv.font(Qv.BodyMedium)
                            color: crumb.last ? Qv.ink : Qv.muted
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Accessible.role: crumb.tappable ? Accessible.Link : Accessible.StaticText
                            Accessible.name: text
                            Accessible.onPressAction: if (crumb.tappable) root.router.push(crumb.modelData.route)
                            activeFocusOnTab: crumb.tappable
                            Keys.onReturnPressed: root.router.push(crumb.modelData.route)
                            Keys.onSpacePressed: root.router.push(crumb.modelData.route)

                            MouseArea {
                                anchors.fill: parent
                                enabled: crumb.tappable
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: root.router.push(crumb.modelData.route)
                            }
                        }
                    }
                }
            }
        }
        Loader {
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }
    }
}
