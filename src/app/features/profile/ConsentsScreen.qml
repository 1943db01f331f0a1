import QtQuick
import QtQuick.Controls
import Quorvel

// Every consent the coaching has asked of the student, each a card to
// answer, change or withdraw.
PageScaffold {
    id: root

    readonly property alias controller: consents

    objectName: "consentsScreen"
    title: qsTr("Consents")
    backTo: "/"

    ConsentsController {
        id: consents
    }

    AsyncView {
        anchors.fill: parent
        query: consents.consents
        heights: [180, 180]
        router: root.router
        emptyView: Component {
            Item {
                EmptyState {
                    objectName: "consents-empty"
                    width: parent.width
                    art: "empty"
                    title: qsTr("Nothing to answer")
                    body: qsTr("When your coaching asks for your consent, it shows here.")
                }
            }
        }
        delegate: Component {
            Flickable {
                id: scroller
                objectName: "consents-list"
                contentWidth: width
                contentHeight: column.implicitHeight
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column
                    width: scroller.width
                    topPadding: 8
                    bottomPadding: 32
                    spacing: 16

                    QvText {
                        objectName: "consents-intro"
                        x: 20
                        width: parent.width - 40
                        text: qsTr("What your coaching has asked you to agree to.")
                        textStyle: Qv.BodyMedium
                        color: Qv.muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AdaptiveGrid {
                        width: parent.width
                        leftPadding: 20
                        rightPadding: 20
                        gap: 14
                        minTileWidth: 340

                        Repeater {
                            model: consents.consents.value
                            delegate: Item {
                                id: tile
                                required property int index
                                implicitHeight: entrance.implicitHeight

                                Entrance {
                                    id: entrance
                                    width: tile.width
                                    index: tile.index
                                    offset: 18

                                    ConsentCard {
                                        consent: consents.consentAt(tile.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
