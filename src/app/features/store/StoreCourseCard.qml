import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvel

// One course on sale: a band in the subject's colours (the course picture
// under a scrim once it has loaded) with the subject and a pill, the title,
// the description unless `compact`, and the price with its access, or "Open
// course" for a course the student has. A tap says `opened`.
Item {
    id: root

    required property var card
    property bool compact: false

    signal opened

    readonly property var tone: SubjectTone.of(card.id, card.subject)

    objectName: "store-course-" + card.id
    implicitHeight: frame.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.description: card.owned ? qsTr("Already bought") : card.price + ", " + card.access
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onSpacePressed: root.opened()

    Pressable {
        anchors.fill: parent
        tappable: true
        onTapped: root.opened()

        Rectangle {
            id: frame
            width: root.width
            implicitHeight: band.height + texts.implicitHeight + 32
            height: implicitHeight
            radius: 10
            color: "white"
            border.width: root.activeFocus ? 2 : 0
            border.color: Qv.violet
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: frame.width
                    height: frame.height
                    radius: frame.radius
                }
            }

            Rectangle {
                id: band
                width: parent.width
                height: root.compact ? 92 : 118
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.tone.accent }
                    GradientStop { position: 1; color: root.tone.deep }
                }

                CoursePicture {
                    id: picture
                    anchors.fill: parent
                    url: root.card.thumbnailUrl

                    Icon {
                        x: parent.width - width * 0.7
                        y: parent.height - height * 0.7
                        name: root.tone.icon
                        size: root.compact ? 120 : 150
                        color: Qt.rgba(1, 1, 1, 0.15)
                    }
                }
                PictureScrim {
                    anchors.fill: parent
                    visible: picture.ready
                    topOpacity: 0.35
                    bottomOpacity: 0.05
                }
                Pill {
                    x: 14
                    y: 14
                    visible: root.card.subject !== ""
                    label: root.card.subject
                    small: true
                    textColor: "white"
                    background: Qt.rgba(1, 1, 1, 0.22)
                }
                Pill {
                    objectName: "store-pill"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 14
                    visible: root.card.pill !== ""
                    label: root.card.pillText
                    small: true
                    icon: root.card.pill === "owned" ? "check_rounded" : ""
                    textColor: "white"
                    background: root.card.pill === "off" ? Qv.coral : Qv.success
                }
            }

            Column {
                id: texts
                anchors.top: band.bottom
                anchors.topMargin: 14
                x: 16
                width: parent.width - 32
                spacing: 6

                QvText {
                    objectName: "store-course-title"
                    width: parent.width
                    text: root.card.title
                    textStyle: Qv.TitleMedium
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                QvText {
                    width: parent.width
                    visible: !root.compact && root.card.description !== ""
                    text: root.card.description
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Item {
                    width: parent.width
                    height: 32

                    Row {
                        visible: root.card.owned
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "play_arrow_rounded"
                            size: 20
                            color: root.tone.deep
                        }
                        QvText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Open course")
                            textStyle: Qv.LabelLarge
                            color: root.tone.deep
                            Accessible.ignored: true
                        }
                    }
                    Row {
                        visible: !root.card.owned
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        QvText {
                            objectName: "store-price"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.card.price
                            textStyle: Qv.TitleLarge
                            fontWeight: Font.Bold
                            color: root.tone.deep
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                        QvText {
                            objectName: "store-list-price"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.card.listPrice !== ""
                            text: root.card.listPrice
                            textStyle: Qv.BodySmall
                            color: Qv.muted
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true

                            // Struck through.
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: 1
                                color: Qv.muted
                            }
                        }
                    }
                    QvText {
                        objectName: "store-access"
                        visible: !root.card.owned
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.access
                        textStyle: Qv.BodySmall
                        color: Qv.muted
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
