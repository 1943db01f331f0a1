import QtQuick
import QtQuick.Controls
import Quorvel

// The student's next exam: the days left in a tile, the exam and when,
// whose it is, how far the preparation time has run, the coaching's notice,
// "Open link" (https only) and "+N more". A tap opens the exams sheet.
// Nothing, and no room, without exams.
Item {
    id: root

    property real leftInset: 20
    property real rightInset: 20
    property real topInset: 0
    property real bottomInset: 14
    readonly property alias controller: exams
    readonly property var exam: exams.count > 0 ? exams.exams[0] : null
    // The exam's day and whose it is, as the line under its name shows them.
    readonly property var dayParts: {
        Kit.language;
        if (!root.exam)
            return [];
        return [Kit.formatDate(root.exam.day, Kit.language),
                root.exam.personal ? qsTr("Added by you") : root.exam.courseTitle].filter(part => part !== "");
    }

    visible: exams.count > 0
    implicitHeight: visible ? card.implicitHeight + topInset + bottomInset : 0

    ExamCardController {
        id: exams
    }

    QvCard {
        id: card
        objectName: "exam-countdown"
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        padding: 16
        radius: Adaptive.desktopLayout ? 8 : 18
        tappable: true
        onTapped: examsSheet.open()
        Accessible.role: Accessible.Button
        Accessible.name: root.exam ? root.exam.name : ""
        // The days left (the tile's figure) and the line under the name.
        Accessible.description: {
            if (!root.exam)
                return "";
            return [exams.when(root.exam.daysLeft, Kit.language)].concat(root.dayParts).join(", ");
        }

        Column {
            spacing: 10

            Row {
                width: parent.width
                spacing: 14

                Rectangle {
                    width: 58
                    height: 62
                    radius: 16
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.exam && root.exam.soon ? Qv.coral : Qv.violet }
                        GradientStop { position: 1; color: root.exam && root.exam.soon ? Qv.warmEnd : Qv.teal }
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: root.exam && root.exam.soon
                        name: "event"
                        size: 28
                        color: "white"
                    }
                    Column {
                        anchors.centerIn: parent
                        visible: root.exam && !root.exam.soon
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, 52)
                            text: root.exam ? String(root.exam.daysShown) : ""
                            textFormat: Text.PlainText
                            font: Qv.fontWith(Qv.TitleLarge, 0, 800)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("days").toUpperCase()
                            textFormat: Text.PlainText
                            font: Qv.font(Qv.LabelSmall)
                            color: "white"
                        }
                    }
                }
                Column {
                    width: parent.width - 58 - 14
                    spacing: 4
                    Overline {
                        text: qsTr("Exam countdown")
                    }
                    Flow {
                        id: nextLine
                        objectName: "exam-next"
                        width: parent.width
                        spacing: 0
                        readonly property string text: root.exam ? root.exam.name + " — " + exams.when(root.exam.daysLeft, Kit.language) : ""
                        // The line runs in the direction of the exam's name.
                        readonly property bool rightToLeft: root.exam ? Bidi.rightToLeft(root.exam.name) : false
                        layoutDirection: rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Text {
                            width: Math.min(implicitWidth, nextLine.width)
                            text: root.exam ? Bidi.joined(root.exam.name) : ""
                            horizontalAlignment: nextLine.rightToLeft ? Text.AlignRight : Text.AlignLeft
                            textFormat: Text.PlainText
                            font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                            color: Qv.ink
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Text {
                            text: {
                                Kit.language;
                                if (!root.exam)
                                    return "";
                                const when = exams.when(root.exam.daysLeft, Kit.language);
                                // Right to left the dash sits beside the name,
                                // on this part's right.
                                return nextLine.rightToLeft ? when + " — " : " — " + when;
                            }
                            textFormat: Text.PlainText
                            font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                            color: root.exam && root.exam.soon ? Qv.coral : Qv.violet
                        }
                    }
                    Text {
                        objectName: "exam-next-course"
                        width: parent.width
                        text: root.dayParts.join(" · ")
                        textFormat: Text.PlainText
                        font: Qv.font(Qv.BodySmall)
                        color: Qv.muted
                        elide: Text.ElideRight
                    }
                    GradientBar {
                        width: parent.width
                        height: 6
                        value: root.exam ? root.exam.progress : 0
                        colors: root.exam && root.exam.soon ? [Qv.coral, Qv.amber] : [Qv.violet, Qv.teal]
                    }
                }
            }
            QvText {
                objectName: "exam-notice"
                width: parent.width
                visible: root.exam && root.exam.notice !== ""
                text: root.exam ? root.exam.notice : ""
                textStyle: Qv.BodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Item {
                width: parent.width
                height: visible ? Math.max(linkButton.implicitHeight, moreButton.implicitHeight) : 0
                visible: root.exam && (root.exam.linkOpens || exams.count > 1)
                QvButton {
                    id: linkButton
                    objectName: "exam-link"
                    visible: root.exam && root.exam.linkOpens
                    kind: "text"
                    iconName: "open_in_new"
                    text: qsTr("Open link")
                    onClicked: exams.openLink(root.exam.link)
                }
                QvButton {
                    id: moreButton
                    objectName: "exam-more"
                    anchors.right: parent.right
                    visible: exams.count > 1
                    kind: "text"
                    text: qsTr("+%1 more").arg(exams.count - 1)
                    onClicked: examsSheet.open()
                }
            }
        }
    }

    ExamsSheet {
        id: examsSheet
        controller: exams
    }
}
