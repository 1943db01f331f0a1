import QtQuick
import Quorvel

// The Today tab's dark hero: the coaching chip, the chats button and the
// avatar; the weekday, the greeting with the first name, and the streak
// card. Narrow: edge to edge with rounded bottom corners; wide: a
// rounded card with the streak card's place at the right.
Item {
    id: root

    required property TodayController controller
    property bool wide: false
    signal tabRequested(int tab)

    implicitHeight: wide ? card.height + 16 : card.height

    Aurora {
        id: card
        x: root.wide ? 20 : 0
        y: root.wide ? 16 : 0
        width: root.width - 2 * x
        height: content.implicitHeight + (root.wide ? 28 : 16) + (root.wide ? 58 : 58)
        radius: root.wide ? 28 : 32
        roundTop: root.wide
        intensity: 1

        Item {
            Column {
                id: content
                x: root.wide ? 28 : 20
                y: root.wide ? 28 : 16
                width: parent.width - 2 * x
                spacing: 0

                TodayHeroTopRow {
                    width: content.width
                    controller: root.controller
                    onTabRequested: tab => root.tabRequested(tab)
                }
                Item {
                    width: 1
                    height: 18
                }
                Item {
                    id: greetingRow
                    width: content.width
                    height: root.wide ? Math.max(greetingColumn.implicitHeight, streakCard.implicitHeight)
                                      : greetingColumn.implicitHeight + 16 + streakCard.implicitHeight

                    Column {
                        id: greetingColumn
                        width: root.wide ? parent.width - streakCard.width - 24 : parent.width
                        Entrance {
                            index: 0
                            width: greetingColumn.width
                            height: weekday.implicitHeight
                            Overline {
                                id: weekday
                                objectName: "weekday"
                                text: Kit.formatWeekday(root.controller.now, Kit.language)
                                color: Qv.mint
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        Item {
                            width: 1
                            height: 6
                        }
                        Entrance {
                            index: 1
                            width: greetingColumn.width
                            height: greeting.implicitHeight
                            Text {
                                id: greeting
                                objectName: "greeting"
                                text: root.wide ? root.controller.greeting + ", " + root.controller.firstName
                                                : root.controller.greeting + ",\n" + root.controller.firstName
                                textFormat: Text.PlainText
                                font: root.wide ? Qv.fontWith(Qv.HeadlineMedium, 0, 800) : Qv.font(Qv.DisplaySmall)
                                lineHeight: root.wide ? 1 : Qv.lineHeight(Qv.DisplaySmall)
                                width: greetingColumn.width
                                color: "white"
                                wrapMode: Text.Wrap
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                        }
                    }
                    // The streak card: below the greeting on a narrow window,
                    // 540 wide at the right end of the greeting's row on a
                    // wide one.
                    StreakCard {
                        id: streakCard
                        x: root.wide ? parent.width - width : 0
                        y: root.wide ? 0 : greetingColumn.implicitHeight + 16
                        width: root.wide ? Math.min(540, parent.width * 0.55) : parent.width
                        height: implicitHeight
                    }
                }
            }
        }
    }
}
