import QtQuick
import QtQuick.Window
import Quorvel

// The student's next live class as a large card: when it starts and a
// countdown (digits in cells of equal width, so the ticking does not shift
// the line), or a pulsing "LIVE" mark with "Join" while on air. Nothing, and
// no room, without a class. A tap opens the class.
Item {
    id: root

    property real leftInset: 0
    property real topInset: 0
    property real rightInset: 0
    property real bottomInset: 0
    readonly property alias controller: hero

    visible: hero.shown
    implicitHeight: hero.shown ? card.height + topInset + bottomInset : 0

    LiveHeroController {
        id: hero
        active: root.visible && root.Window.visibility !== Window.Minimized
                && root.Window.visibility !== Window.Hidden
    }

    Pressable {
        id: card
        objectName: "live-hero"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        height: Math.max(150, Math.min(230, width / 2.1))
        tappable: true
        onTapped: hero.open()
        Accessible.role: Accessible.Button
        Accessible.name: hero.title
        // When it is (or that it is on air) and its courses, as the card
        // shows them under and over the title.
        Accessible.description: {
            Kit.language;
            hero.now;
            const parts = [hero.onAir ? qsTr("LIVE") : hero.when(Kit.language), hero.courses];
            return parts.filter(part => part !== "").join(". ");
        }
        Accessible.onPressAction: hero.open()

        Item {
            CardShadow {
                anchors.fill: face
                radius: 18
            }
            Rectangle {
                id: face
                anchors.fill: parent
                radius: 18
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: hero.onAir ? Qv.liveDeep : Qv.navy }
                    GradientStop { position: hero.onAir ? 0.5 : 0.62; color: hero.onAir ? Qv.live : Qv.deepViolet }
                    GradientStop { position: 1; color: hero.onAir ? Qv.coral : Qv.violet }
                }

                Icon {
                    x: parent.width - 110
                    y: -40
                    name: "sensors"
                    size: 150
                    color: Qt.rgba(1, 1, 1, 0.09)
                }

                Column {
                    x: 20
                    y: 18
                    width: parent.width - 40
                    spacing: 8

                    Loader {
                        sourceComponent: hero.onAir ? livePill : whenPill
                    }
                    Text {
                        width: parent.width
                        text: hero.title
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.TitleLarge, 0, 800)
                        color: "white"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: hero.courses
                        textFormat: Text.PlainText
                        font: Qv.font(Qv.BodySmall)
                        color: Qt.rgba(1, 1, 1, 0.8)
                        elide: Text.ElideRight
                    }
                }

                Item {
                    x: 20
                    width: parent.width - 40
                    height: join.height
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16

                    Row {
                        id: status
                        objectName: "live-hero-countdown"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - join.width - 12
                        clip: true
                        readonly property string text: {
                            Kit.language;
                            if (hero.onAir)
                                return hero.onAirAt.getTime() > 0
                                    ? qsTr("Live since %1").arg(hero.onAirAt.toLocaleTimeString(Qt.locale(Kit.language === "hi" ? "hi_IN" : "en_US"), Locale.ShortFormat))
                                    : qsTr("Live class");
                            if (hero.started)
                                return qsTr("Starting any moment");
                            return qsTr("Starts in %1").arg(hero.countdown);
                        }
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text

                        // Each digit in a cell of one width; the words between
                        // them whole, so their letters keep their shaping.
                        readonly property var runs: {
                            const runs = [];
                            for (const glyph of text) {
                                const digit = glyph >= "0" && glyph <= "9";
                                if (!digit && runs.length > 0 && !runs[runs.length - 1].digit)
                                    runs[runs.length - 1].text += glyph;
                                else
                                    runs.push({text: glyph, digit: digit});
                            }
                            return runs;
                        }
                        // One cell per run, kept from tick to tick (the model
                        // changes in place): only the texts change, so a tick
                        // draws one frame. A word is as wide as it is.
                        function showRuns() {
                            for (let i = 0; i < runs.length; ++i) {
                                const cell = {
                                    "cell": runs[i].text,
                                    "cellWidth": runs[i].digit ? digitWidth.advanceWidth : 0
                                };
                                if (i < cells.count)
                                    cells.set(i, cell);
                                else
                                    cells.append(cell);
                            }
                            if (cells.count > runs.length)
                                cells.remove(runs.length, cells.count - runs.length);
                        }
                        onRunsChanged: showRuns()
                        Component.onCompleted: showRuns()
                        ListModel {
                            id: cells
                        }
                        Repeater {
                            model: cells
                            Text {
                                required property string cell
                                required property real cellWidth
                                width: cellWidth > 0 ? cellWidth : undefined
                                horizontalAlignment: Text.AlignHCenter
                                text: cell
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                                color: "white"
                            }
                        }
                        TextMetrics {
                            id: digitWidth
                            font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                            text: "0"
                            onAdvanceWidthChanged: status.showRuns()
                        }
                    }
                    Rectangle {
                        id: join
                        objectName: "live-hero-join"
                        anchors.right: parent.right
                        width: joinRow.implicitWidth + 28
                        height: 38
                        radius: 19
                        color: "white"
                        Accessible.role: Accessible.Button
                        Accessible.name: joinLabel.text
                        Accessible.onPressAction: hero.open()
                        Row {
                            id: joinRow
                            anchors.centerIn: parent
                            spacing: 6
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: hero.onAir ? "play_arrow" : "sensors"
                                size: 18
                                color: joinLabel.color
                            }
                            Text {
                                id: joinLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: hero.onAir ? qsTr("Join") : qsTr("Open")
                                textFormat: Text.PlainText
                                font: Qv.fontWith(Qv.LabelLarge, 0, 800)
                                color: hero.onAir ? Qv.live : Qv.navy
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: hero.open()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: whenPill
        Rectangle {
            id: whenBox
            objectName: "live-hero-when"
            readonly property string text: {
                Kit.language;
                hero.now;
                return hero.when(Kit.language);
            }
            width: whenRow.implicitWidth + 20
            height: 26
            radius: 13
            color: Qt.rgba(1, 1, 1, 0.16)
            Row {
                id: whenRow
                anchors.centerIn: parent
                spacing: 5
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    size: 14
                    color: "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: whenBox.text
                    textFormat: Text.PlainText
                    font: Qv.fontWith(Qv.LabelMedium, 0, 700)
                    color: "white"
                }
            }
        }
    }
    Component {
        id: livePill
        Rectangle {
            id: pill
            objectName: "live-hero-on-air"
            width: liveRow.implicitWidth + 20
            height: 26
            radius: 13
            color: Qv.live
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.7)
            LoopGate {
                id: gate
                item: pill
            }
            Row {
                id: liveRow
                anchors.centerIn: parent
                spacing: 6
                Rectangle {
                    id: dot
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: "white"
                    SequentialAnimation on opacity {
                        running: gate.running
                        loops: gate.plays
                        NumberAnimation { from: 1; to: 0.45; duration: 900 }
                        NumberAnimation { from: 0.45; to: 1; duration: 900 }
                        onRunningChanged: if (!running) dot.opacity = 1
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("LIVE")
                    textFormat: Text.PlainText
                    font.family: Qv.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Black
                    font.letterSpacing: 1
                    color: "white"
                }
            }
        }
    }
}
