import QtQuick
import QtQuick.Controls
import Quorvel

// The checkout of one store course: the quote, a coupon or a friend's code,
// the coaching's terms, and the pay button. `completed` says the course is
// the student's; closed any other way it says nothing. Made for one opening:
// it goes when it closes.
BottomSheet {
    id: root

    required property string courseId
    required property string courseTitle
    readonly property alias controller: checkout

    signal completed

    objectName: "checkout-sheet"
    parent: Overlay.overlay
    topPadding: 8
    height: Math.min(implicitHeight, hostHeight)
    onClosed: root.destroy()

    CheckoutController {
        id: checkout
        courseId: root.courseId
        language: Kit.language
        onCompleted: {
            root.completed();
            root.close();
        }
    }

    component QuoteLine: Row {
        id: line

        required property string label
        required property string value
        property bool strong: false
        property color tone: Qv.ink

        width: parent.width
        QvText {
            width: line.width - valueText.width
            text: line.label
            textStyle: line.strong ? Qv.TitleMedium : Qv.BodyMedium
            color: line.tone
        }
        QvText {
            id: valueText
            text: line.value
            textStyle: line.strong ? Qv.TitleMedium : Qv.BodyMedium
            color: line.tone
        }
    }

    contentItem: Flickable {
        implicitHeight: sheetColumn.implicitHeight
        contentHeight: sheetColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sheetColumn
            width: parent.width
            spacing: 12

            SheetHandle {}
            QvText {
                text: qsTr("Checkout").toUpperCase()
                textStyle: Qv.LabelMedium
                color: Qv.muted
            }
            QvText {
                width: parent.width
                text: root.courseTitle
                textFormat: Text.PlainText
                textStyle: Qv.TitleLarge
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: checkout.loading && !checkout.hasQuote
                running: visible
            }
            QvText {
                width: parent.width
                visible: checkout.alreadyEnrolled
                text: qsTr("You already have this course.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                objectName: "checkout-quote"
                width: parent.width
                visible: checkout.hasQuote && !checkout.alreadyEnrolled
                height: quoteColumn.implicitHeight + 32
                radius: Qv.controlRadius
                color: Qv.canvas
                Column {
                    id: quoteColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    QuoteLine {
                        label: qsTr("Price")
                        value: checkout.priceText
                    }
                    QuoteLine {
                        visible: checkout.taxText !== ""
                        label: qsTr("GST")
                        value: checkout.taxText
                    }
                    QuoteLine {
                        visible: checkout.discountText !== ""
                        label: checkout.couponLabel
                        value: checkout.discountText
                        tone: Qv.positive
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qv.line
                    }
                    QuoteLine {
                        label: qsTr("Total")
                        value: checkout.totalText
                        strong: true
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 8
                visible: checkout.hasQuote && !checkout.alreadyEnrolled && checkout.couponRow
                QvTextField {
                    id: couponField
                    objectName: "coupon"
                    width: parent.width - applyButton.width - 8
                    placeholderText: qsTr("Coupon code")
                    text: checkout.couponField
                    inputMethodHints: Qt.ImhPreferUppercase
                    font.capitalization: Font.AllUppercase
                    Accessible.name: qsTr("Coupon code")
                    onTextEdited: checkout.couponField = text
                    onAccepted: checkout.apply()
                }
                QvButton {
                    id: applyButton
                    kind: "outlined"
                    text: qsTr("Apply")
                    enabled: checkout.stage === 0
                    onClicked: checkout.apply()
                }
            }
            Rectangle {
                objectName: "friend-code"
                width: parent.width
                visible: checkout.friendText !== ""
                height: friendColumn.implicitHeight + 24
                radius: Qv.controlRadius
                color: Qv.positiveSoft
                Column {
                    id: friendColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    QvText {
                        width: parent.width
                        text: checkout.friendText
                        textFormat: Text.PlainText
                        color: Qv.positive
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    QvButton {
                        objectName: "use-friend-code"
                        text: qsTr("Use friend's code")
                        enabled: checkout.canUseFriendCode
                        onClicked: checkout.useFriendCode()
                    }
                }
            }
            QvText {
                width: parent.width
                visible: checkout.couponReason !== "" && checkout.friendText === ""
                text: checkout.couponReason
                textFormat: Text.PlainText
                textStyle: Qv.BodySmall
                color: Qv.danger
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            ErrorView {
                objectName: "checkout-terms-error"
                width: parent.width
                visible: checkout.termsError.failed && checkout.hasQuote && !checkout.alreadyEnrolled
                error: checkout.termsError
                retryable: true
                onRetry: checkout.retryTerms()
            }
            Rectangle {
                objectName: "checkout-terms"
                width: parent.width
                visible: checkout.termsBlock
                height: termsColumn.implicitHeight + 24
                radius: Qv.controlRadius
                border.color: Qv.line
                border.width: 1
                Column {
                    id: termsColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    Row {
                        width: parent.width
                        visible: checkout.hasTermsPolicy
                        QvText {
                            width: parent.width - readFull.width
                            anchors.verticalCenter: parent.verticalCenter
                            text: checkout.termsTitle
                            textFormat: Text.PlainText
                            textStyle: Qv.TitleSmall
                        }
                        QvButton {
                            id: readFull
                            objectName: "terms-full"
                            kind: "text"
                            text: qsTr("Read in full")
                            onClicked: {
                                const page = policyPage.createObject(Window.contentItem, {
                                    title: checkout.termsTitle,
                                    text: checkout.termsBody
                                }) as PolicyScreen;
                                page.open();
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        visible: checkout.hasTermsPolicy
                        height: Math.min(150, termsBody.implicitHeight + 16)
                        radius: Qv.controlRadius
                        color: Qv.canvas
                        clip: true
                        Flickable {
                            anchors.fill: parent
                            anchors.margins: 8
                            contentHeight: termsBody.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            PolicyText {
                                id: termsBody
                                width: parent.width
                                text: checkout.termsBody
                                compact: true
                            }
                        }
                    }
                    PolicyCheck {
                        objectName: "accept-terms"
                        width: parent.width
                        visible: checkout.hasTermsPolicy
                        changeable: checkout.stage === 0
                        label: qsTr("I have read and accept the Terms & Conditions and Refund Policy")
                        value: checkout.acceptTerms
                        onChangedTo: ticked => checkout.acceptTerms = ticked
                    }
                    PolicyCheck {
                        objectName: "allow-promotion"
                        width: parent.width
                        visible: checkout.hasPromotion
                        changeable: checkout.stage === 0
                        label: checkout.promotionLabel
                        note: checkout.promotionRequired ? qsTr("Required by the coaching") : ""
                        value: checkout.allowPromotion
                        onChangedTo: ticked => checkout.allowPromotion = ticked
                    }
                    PolicyCheck {
                        objectName: "allow-communication"
                        width: parent.width
                        visible: checkout.hasCommunication
                        changeable: checkout.stage === 0
                        label: qsTr("I agree to calls, SMS and WhatsApp messages about courses")
                        note: checkout.communicationRequired ? qsTr("Required by the coaching") : ""
                        value: checkout.allowCommunication
                        onChangedTo: ticked => checkout.allowCommunication = ticked
                    }
                    GuardianFields {
                        width: parent.width
                        codeRequired: checkout.guardianCodeRequired
                        initialMinor: checkout.minor
                        initialName: checkout.guardianName
                        initialPhone: checkout.guardianPhone
                        onReported: report => checkout.setGuardian(report)
                    }
                }
            }

            Rectangle {
                width: parent.width
                visible: checkout.errorText !== ""
                height: errorLabel.implicitHeight + 24
                radius: Qv.controlRadius
                color: Qv.dangerSoft
                QvText {
                    id: errorLabel
                    objectName: "checkout-error"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: checkout.errorText
                    textFormat: Text.PlainText
                    color: Qv.danger
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }

            QvButton {
                objectName: "pay"
                width: parent.width
                visible: checkout.hasQuote && !checkout.alreadyEnrolled
                text: checkout.payLabel
                enabled: checkout.payEnabled
                fill: enabled || checkout.stage !== 0 ? Qv.violet : Qv.line
                onClicked: checkout.pay()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                visible: checkout.secureLine
                Icon {
                    name: "lock"
                    size: 16
                    color: Qv.muted
                    anchors.verticalCenter: parent.verticalCenter
                }
                QvText {
                    text: qsTr("Secure payment by Razorpay — UPI, cards, net banking")
                    textStyle: Qv.LabelSmall
                    color: Qv.muted
                }
            }
        }
    }

    Component {
        id: policyPage
        PolicyScreen {}
    }
}
