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
        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: root.crumbs
                delegate: RowLayout {
                    id: crumb
                    required property var modelData
                    required property int index
                    readonly property bool last: index === root.crumbs.length - 1
                    readonly property bool tappable: !!modelData.route && !last

                    spacing: 0
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.minimumWidth: 0

                    Icon {
                        visible: crumb.index > 0
                        name: "chevron_right"
                        size: 16
                        color: Qv.faint
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                    }
                    Text {
                        objectName: "desk-crumb-" + crumb.index
                        text: crumb.modelData.label
                        textFormat: Text.PlainText
                        font: crumb.last ? Qv.font(Qv.TitleSmall) : Qv.font(Qv.BodyMedium)
                        color: crumb.last ? Qv.ink : Qv.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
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
            Item {
                Layout.fillWidth: true
            }
        }
        Loader {
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }
    }
}
