import QtQuick
import QtQuick.Controls
import Quorvel

// One course of a coaching's store: its header, what it gives, and the buy
// bar along the bottom. After a purchase "You're in!" covers the page.
PageScaffold {
    id: root

    property string code
    property string courseId

    title: page.title
    barShown: !page.found
    backTo: "/"

    StoreCourseController {
        id: page
        code: root.code
        courseId: root.courseId
        language: Kit.language
    }
    BuyBarController {
        id: bar
        code: root.code
        courseId: root.courseId
        free: page.free
        canPay: page.canPay
        language: Kit.language
        onCheckoutNeeded: {
            const sheet = checkoutSheet.createObject(root, {courseId: root.courseId, courseTitle: page.title});
            sheet.completed.connect(bar.checkoutCompleted);
            sheet.open();
        }
        onPurchased: done.visible = true
    }
    Component {
        id: checkoutSheet
        CheckoutSheet {}
    }

    readonly property var tone: SubjectTone.of(root.courseId, page.subject)

    Item {
        anchors.fill: parent

        ErrorView {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            visible: page.error.failed
            error: page.error
            retryable: true
            router: root.router
            onRetry: page.retry()
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: page.loading && !page.error.failed
            running: visible
        }
        EmptyState {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            visible: !page.loading && !page.error.failed && !page.found
            art: "empty"
            title: qsTr("This course is not on sale right now.")
        }

        Flickable {
            id: list
            anchors.fill: parent
            visible: page.found
            contentHeight: listColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: listColumn
                width: list.width
                spacing: 16

                Rectangle {
                    id: header
                    objectName: "store-course-header"
                    width: parent.width
                    height: headerColumn.implicitHeight + 48
                    radius: 36
                    clip: true
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.tone.deep }
                        GradientStop { position: 1; color: root.tone.accent }
                    }
                    Icon {
                        visible: !picture.ready
                        name: root.tone.icon
                        size: 240
                        color: Qt.rgba(1, 1, 1, 0.1)
                        x: parent.width - 180
                        y: -30
                        Accessible.ignored: true
                    }
                    NetPicture {
                        id: picture
                        anchors.fill: parent
                        url: page.thumbnailUrl
                        visible: ready
                    }
                    PictureScrim {
                        anchors.fill: parent
                        visible: picture.ready
                        topOpacity: 0.45
                        bottomOpacity: 0.82
                    }
                    Column {
                        id: headerColumn
                        x: 24
                        y: 24
                        width: parent.width - 48
                        spacing: 10
                        GlassButton {
                            icon: "arrow_back"
                            tooltip: qsTr("Back")
                            onTapped: root.router.back("/")
                        }
                        QvText {
                            visible: page.subject !== ""
                            text: page.subject.toUpperCase()
                            textFormat: Text.PlainText
                            textStyle: Qv.LabelMedium
                            color: "white"
                        }
                        QvText {
                            width: parent.width
                            text: page.title
                            textFormat: Text.PlainText
                            textStyle: Qv.HeadlineSmall
                            color: "white"
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Flow {
                            width: parent.width
                            spacing: 8
                            Pill {
                                label: page.accessText
                                icon: "all_inclusive"
                                textColor: "white"
                                background: Qt.rgba(1, 1, 1, 0.18)
                                small: false
                            }
                            Pill {
                                visible: page.percentOffText !== ""
                                label: page.percentOffText
                                icon: "sell"
                                textColor: Qv.navy
                                background: Qv.mint
                                small: false
                            }
                            Pill {
                                visible: page.owned
                                label: qsTr("Already bought")
                                icon: "check_circle"
                                textColor: Qv.positive
                                background: "white"
                                small: false
                            }
                        }
                    }
                }

                Column {
                    x: 20
                    width: parent.width - 40
                    spacing: 12

                    QvText {
                        visible: page.description !== ""
                        text: qsTr("About this course")
                        textStyle: Qv.TitleMedium
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    QvText {
                        width: parent.width
                        visible: page.description !== ""
                        text: page.description
                        textFormat: Text.PlainText
                        color: Qv.muted
                    }
                    QvText {
                        text: qsTr("What you get")
                        textStyle: Qv.TitleMedium
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Repeater {
                        model: [
                            {icon: "menu_book", tone: Qv.violet, text: qsTr("Notes and video lessons from %1").arg(page.coachingName)},
                            {icon: "quiz", tone: Qv.teal, text: qsTr("Tests with instant results and solutions")},
                            {icon: "calendar_month", tone: Qv.amber, text: page.accessText}
                        ]
                        delegate: Rectangle {
                            required property var modelData
                            width: parent.width
                            height: 70
                            radius: Qv.controlRadius
                            color: "white"
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                x: 14
                                spacing: 14
                                IconBadge {
                                    icon: modelData.icon
                                    tone: modelData.tone
                                    size: 42
                                }
                                QvText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    textStyle: Qv.TitleSmall
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 130
                    }
                }
            }
        }

        Rectangle {
            id: buyBar
            objectName: "buy-bar"
            visible: page.found
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 88
            radius: 26
            color: "white"
            border.color: Qv.line
            Row {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 16
                Column {
                    id: priceColumn
                    anchors.verticalCenter: parent.verticalCenter
                    QvText {
                        text: page.priceText
                        textStyle: Qv.HeadlineSmall
                    }
                    QvText {
                        visible: page.mrpText !== ""
                        text: page.mrpText
                        font.strikeout: true
                        color: Qv.muted
                    }
                }
                QvButton {
                    objectName: page.owned ? "open-course" : "buy"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - priceColumn.width - 16
                    text: page.owned ? qsTr("Open course") : bar.buyLabel
                    iconName: page.owned ? "play_arrow" : page.free ? "add" : "shopping_bag"
                    fill: page.owned ? Qv.navy : Qv.violet
                    enabled: page.owned || bar.buyEnabled
                    onClicked: page.owned ? root.router.push(bar.coursePath()) : bar.buy()
                }
            }
        }

        PurchaseDoneScreen {
            id: done
            anchors.fill: parent
            visible: false
            coursePath: bar.coursePath()
            courseTitle: page.title
            router: root.router
        }
    }
}
