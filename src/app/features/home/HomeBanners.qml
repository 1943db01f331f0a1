import QtQuick
import QtQuick.Window
import Quorvel

// The coaching's banners as a carousel: pages of 0.9 of the width (the
// neighbours show at the edges), moving on every 5 s while there are two or
// more, it is on screen and no pointer holds it, with dots below. A tap
// opens the banner's target. Nothing, and no room, without banners.
Item {
    id: root

    property real leftInset: 0
    property real topInset: 0
    property real rightInset: 0
    property real bottomInset: 0
    readonly property alias controller: banners
    readonly property real pageWidth: (width - leftInset - rightInset) * 0.9

    visible: banners.count > 0
    implicitHeight: visible ? column.implicitHeight + topInset + bottomInset : 0

    HomeBannersController {
        id: banners
        active: root.visible && root.Window.visibility !== Window.Minimized
                && root.Window.visibility !== Window.Hidden
        held: press.pressed || pages.dragging
        onAdvance: page => pages.currentIndex = page
    }

    Column {
        id: column
        objectName: "home-banners"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        spacing: 10

        ListView {
            id: pages
            objectName: "banner-pages"
            width: parent.width
            height: Math.max(0, (root.pageWidth - 12) / 2)
            orientation: ListView.Horizontal
            clip: true
            model: banners.banners
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (width - root.pageWidth) / 2
            preferredHighlightEnd: (width + root.pageWidth) / 2
            highlightMoveDuration: Qv.reducedMotion ? 0 : 650
            boundsBehavior: Flickable.StopAtBounds
            onCurrentIndexChanged: banners.current = currentIndex
            Connections {
                target: banners
                function onCurrentChanged() {
                    if (pages.currentIndex !== banners.current)
                        pages.currentIndex = banners.current;
                }
            }

            TapHandler {
                id: press
                gesturePolicy: TapHandler.DragThreshold
            }

            delegate: Item {
                id: page
                required property int index
                required property homeBannerRow modelData
                width: root.pageWidth
                height: pages.height

                Pressable {
                    objectName: "banner-" + page.index
                    x: 6
                    width: parent.width - 12
                    height: parent.height
                    tappable: true
                    onTapped: banners.tap(page.index)
                    Accessible.role: Accessible.Button
                    Accessible.name: page.modelData.title !== "" ? page.modelData.title : page.modelData.buttonText
                    Accessible.onPressAction: banners.tap(page.index)

                    HomeBannerCard {
                        banner: page.modelData
                    }
                }
            }
        }

        Row {
            objectName: "banner-dots"
            visible: banners.count > 1
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: banners.count
                Item {
                    required property int index
                    width: dot.width + 6
                    height: 6
                    Rectangle {
                        id: dot
                        x: 3
                        width: index === banners.current ? 18 : 6
                        height: 6
                        radius: 3
                        color: index === banners.current ? Qv.violet : Qv.line
                        Behavior on width {
                            enabled: !Qv.reducedMotion
                            NumberAnimation { duration: 320; easing.type: Easing.OutCubic }
                        }
                        Behavior on color {
                            enabled: !Qv.reducedMotion
                            ColorAnimation { duration: 320; easing.type: Easing.OutCubic }
                        }
                    }
                }
            }
        }
    }
}
