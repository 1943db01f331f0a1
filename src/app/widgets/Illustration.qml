import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// The drawn picture of an empty state: a halo, a tilted card with bars, a
// glyph tile and a sparkle badge that bob gently, and four still dots.
// `art` is one of books, video, bell, offline, empty, trophy, calendar,
// wallet, doubt.
Item {
    id: root

    required property string art
    required property real size

    readonly property var arts: ({
            "books": ["auto_stories_rounded", Qv.violet, Qv.amber],
            "video": ["play_arrow_rounded", Qv.teal, Qv.coral],
            "bell": ["notifications_rounded", Qv.amber, Qv.violet],
            "offline": ["wifi_off_rounded", Qv.coral, Qv.teal],
            "empty": ["inbox_rounded", Qv.teal, Qv.violet],
            "trophy": ["emoji_events_rounded", Qv.amber, Qv.mint],
            "calendar": ["event_available_rounded", Qv.teal, Qv.coral],
            "wallet": ["account_balance_wallet_rounded", Qv.violet, Qv.mint],
            "doubt": ["psychology_alt_rounded", Qv.coral, Qv.violet]
        })
    readonly property var entry: arts[art] || arts["empty"]
    readonly property color a: entry[1]
    readonly property color b: entry[2]
    readonly property real s: size

    function alpha(c, x) {
        return Qt.rgba(c.r, c.g, c.b, x);
    }
    function towardNavy(c, t) {
        return Qt.rgba(c.r + (Qv.navy.r - c.r) * t, c.g + (Qv.navy.g - c.g) * t, c.b + (Qv.navy.b - c.b) * t, 1);
    }

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    // Halo.
    RadialGradient {
        anchors.centerIn: parent
        width: 0.78 * root.s
        height: width
        source: Rectangle {
            width: 0.78 * root.s
            height: width
            radius: width / 2
        }
        gradient: Gradient {
            GradientStop { position: 0; color: root.alpha(root.b, 0.35) }
            GradientStop { position: 0.3; color: root.alpha(root.a, 0.14) }
            GradientStop { position: 0.5; color: root.alpha(root.a, 0) }
        }
    }

    // The tilted card.
    Float {
        x: 0.12 * root.s
        y: 0.22 * root.s
        width: 0.38 * root.s
        height: 0.46 * root.s
        amplitude: 5
        phase: 0.3

        Item {
            rotation: -0.22 * 180 / Math.PI
            CardShadow {
                anchors.fill: parent
                radius: 0.18 * parent.width
                strength: 1.4
            }
            Rectangle {
                anchors.fill: parent
                radius: 0.18 * width
                color: "white"

                Column {
                    x: 0.14 * parent.width
                    y: 0.14 * parent.width
                    spacing: 0.1 * parent.width
                    Repeater {
                        model: [[root.alpha(root.a, 0.35), 0.22], [Qv.line, 0.16], [Qv.line, 0.2]]
                        Rectangle {
                            required property var modelData
                            width: modelData[1] * root.s
                            height: 6
                            radius: 3
                            color: modelData[0]
                        }
                    }
                }
            }
        }
    }

    // The glyph tile.
    Float {
        anchors.centerIn: parent
        width: 0.44 * root.s
        height: width
        amplitude: 7

        Item {
            rotation: 0.08 * 180 / Math.PI
            RectangularGlow {
                anchors.fill: parent
                anchors.topMargin: 0.05 * root.s
                anchors.bottomMargin: -0.05 * root.s
                glowRadius: 0.06 * root.s
                color: root.alpha(root.a, 0.35)
                cornerRadius: 0.13 * root.s + glowRadius
            }
            Rectangle {
                id: tileShape
                anchors.fill: parent
                radius: 0.13 * root.s
                visible: false
            }
            LinearGradient {
                anchors.fill: parent
                source: tileShape
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: root.a }
                    GradientStop { position: 1; color: root.towardNavy(root.a, 0.35) }
                }
            }
            Icon {
                anchors.centerIn: parent
                name: root.entry[0]
                size: 0.22 * root.s
                color: "white"
            }
        }
    }

    // The sparkle badge.
    Float {
        x: root.s - 0.1 * root.s - width
        y: root.s - 0.2 * root.s - height
        width: 0.2 * root.s
        height: width
        amplitude: 4
        phase: 0.6

        Rectangle {
            radius: width / 2
            color: root.b
            border.color: "white"
            border.width: 3
            Icon {
                anchors.centerIn: parent
                name: "auto_awesome_rounded"
                size: 0.1 * root.s
                color: "white"
            }
        }
    }

    Repeater {
        model: [[0.18, 0.14, 0.022, root.b], [0.86, 0.3, 0.016, root.a], [0.24, 0.84, 0.018, root.a],
            [0.78, 0.1, 0.012, Qv.coral]]
        Rectangle {
            required property var modelData
            x: modelData[0] * root.s
            y: modelData[1] * root.s
            width: 2 * modelData[2] * root.s
            height: width
            radius: width / 2
            color: modelData[3]
        }
    }
}
