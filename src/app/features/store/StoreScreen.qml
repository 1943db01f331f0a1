import QtQuick
import QtQuick.Controls
import Quorvel

// The courses one coaching sells: a navy header with the search, the
// ownership chips once the student has some of them, and a card per course.
Rectangle {
    id: root

    // The route's coaching code; empty for the active coaching's store.
    property string code
    property Router router: StudentApp.router

    color: Qv.canvas

    StoreScreenController {
        id: store
        code: root.code
    }

    component FilterChip: Pressable {
        id: chip
        required property string label
        required property bool selected
        required property int value
        tappable: true
        implicitWidth: chipText.implicitWidth + 32
        implicitHeight: chipText.implicitHeight + 18
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: selected
        Accessible.onPressAction: store.choose(value)
        Keys.onSpacePressed: store.choose(value)
        onTapped: store.choose(value)

        Rectangle {
            width: chip.width
            height: chip.height
            radius: height / 2
            color: chip.selected ? Qv.navy : "white"
            border.width: chip.activeFocus ? 2 : 0
            border.color: Qv.violet
            Behavior on color {
                ColorAnimation { duration: 320; easing.type: Easing.OutCubic }
            }
            QvText {
                id: chipText
                anchors.centerIn: parent
                text: chip.label
                textStyle: Qv.LabelLarge
                color: chip.selected ? "white" : Qv.ink
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
        }
    }

    Flickable {
        id: list
        objectName: "store-list"
        anchors.fill: parent
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: list.width

            Aurora {
                width: parent.width
                roundTop: false
                radius: 36
                implicitHeight: header.implicitHeight + 48

                Item {
                    Column {
                        id: header
                        x: 24
                        y: 24
                        width: parent.width - 48
                        spacing: 10

                        GlassButton {
                            objectName: "store-back"
                            visible: root.router && root.router.canPop
                            icon: "arrow_back_rounded"
                            tooltip: qsTr("Back")
                            onTapped: root.router.pop()
                        }
                        Overline {
                            text: qsTr("Store")
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                        QvText {
                            objectName: "store-title"
                            width: parent.width
                            text: qsTr("Courses by %1").arg(store.coachingName)
                            textStyle: Qv.TitleLarge
                            color: "white"
                            Accessible.role: Accessible.Heading
                        }
                        QvText {
                            objectName: "store-line"
                            width: parent.width
                            text: store.ownsSome ? qsTr("Every course from your coaching, including the ones you have.")
                                                 : qsTr("Buy a course and start learning in minutes.")
                            color: Qt.rgba(1, 1, 1, 0.8)
                        }
                        QvTextField {
                            objectName: "store-search"
                            width: Math.min(parent.width, 560)
                            label: qsTr("Search your courses")
                            onTextChanged: store.search(text)
                        }
                    }
                }
            }

            AsyncView {
                id: body
                width: parent.width
                hasValue: store.hasValue
                error: store.error
                heights: [220, 220]
                router: root.router
                onRetry: store.refresh()
                delegate: Column {
                    width: body.width
                    topPadding: 20
                    spacing: 16

                    EmptyState {
                        objectName: "store-empty"
                        width: parent.width
                        visible: store.empty
                        art: "books"
                        title: qsTr("No courses on sale yet")
                        body: qsTr("Your coaching will put courses here.")
                    }
                    Flow {
                        x: 20
                        width: parent.width - 40
                        spacing: 8
                        visible: !store.empty && store.ownsSome

                        FilterChip {
                            objectName: "store-filter-all"
                            label: qsTr("All")
                            value: 0
                            selected: store.filter === 0
                        }
                        FilterChip {
                            objectName: "store-filter-notBought"
                            label: qsTr("Not bought")
                            value: 1
                            selected: store.filter === 1
                        }
                        FilterChip {
                            objectName: "store-filter-bought"
                            label: qsTr("Bought")
                            value: 2
                            selected: store.filter === 2
                        }
                    }
                    EmptyState {
                        objectName: "store-no-match"
                        width: parent.width
                        visible: !store.empty && store.cards.length === 0
                        art: "empty"
                        title: qsTr("Nothing matches that")
                        compact: true
                    }
                    AdaptiveGrid {
                        width: parent.width
                        visible: store.cards.length > 0
                        gap: 16
                        padding: 20
                        minTileWidth: 340

                        Repeater {
                            model: store.cards

                            Entrance {
                                id: tile
                                required property var modelData
                                height: card.implicitHeight

                                StoreCourseCard {
                                    id: card
                                    width: tile.width
                                    card: tile.modelData
                                    onOpened: store.open(tile.modelData.id)
                                }
                            }
                        }
                    }
                }
            }

            QvButton {
                objectName: "store-sign-in"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !store.signedHere
                kind: "text"
                text: qsTr("Already a student? Sign in")
                onClicked: store.signIn()
            }
            Item {
                width: 1
                height: 40
            }
        }
    }
    PullRefresh {
        anchors.fill: parent
        flickable: list
        onRefreshRequested: store.refresh()
    }
}
