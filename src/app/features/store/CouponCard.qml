import QtQuick
import QtQuick.Controls
import Quorvel

// One coupon: its discount on a block of its source's colour, then the
// code with a copy button and the source's pill, the description, the
// courses, "New students only", the expiry with the uses left and, on an
// available coupon, how to use it with "Copy code" (and "Open website"). A
// used or expired coupon is drawn faded and grey.
QvCard {
    id: root

    required property couponCardRow coupon
    property bool hasWebsite: false
    signal copyCode
    signal openWebsite

    objectName: "coupon-" + coupon.code
    padding: 0
    opacity: coupon.active ? 1 : 0.55
    Accessible.name: coupon.discount + " " + coupon.code

    Item {
        implicitHeight: Math.max(details.implicitHeight, 120)

        // The discount on its colour, rounded only where the card is.
        Item {
            id: block
            width: 104
            height: parent.height
            clip: true

            Rectangle {
                width: parent.width + radius
                height: parent.height
                radius: Qv.cardRadius
                color: Qv.line
                gradient: root.coupon.active ? sourceGradient : null

                Gradient {
                    id: sourceGradient
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: root.coupon.colour }
                    GradientStop {
                        position: 1
                        color: Qt.rgba(root.coupon.colour.r, root.coupon.colour.g, root.coupon.colour.b, 0.75)
                    }
                }
            }
            QvText {
                objectName: "coupon-discount"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: root.coupon.discount
                textStyle: Qv.TitleMedium
                fontWeight: 800
                color: root.coupon.active ? "white" : Qv.muted
            }
        }

        Column {
            id: details
            anchors.left: block.right
            anchors.right: parent.right
            padding: 14
            spacing: 6

            Item {
                id: topRow
                // On a narrow card the pill goes under the code rather than
                // cut the code short.
                readonly property bool pillBelow: code.implicitWidth + copy.width + pill.implicitWidth + 24 > width
                readonly property real codeRowHeight: Math.max(code.implicitHeight, copy.implicitHeight)
                width: details.width - 28
                implicitHeight: pillBelow ? codeRowHeight + 4 + pill.implicitHeight
                                          : Math.max(codeRowHeight, pill.implicitHeight)

                Text {
                    id: code
                    objectName: "coupon-code"
                    y: (topRow.codeRowHeight - height) / 2
                    width: Math.min(implicitWidth, parent.width - copy.width - (topRow.pillBelow ? 0 : pill.width) - 16)
                    text: root.coupon.code
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: Qv.font(Qv.TitleMedium).pixelSize
                    font.weight: 800
                    font.letterSpacing: 2
                    color: Qv.ink
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ToolButton {
                    id: copy
                    objectName: "copy-" + root.coupon.code
                    anchors.left: code.right
                    anchors.leftMargin: 4
                    y: (topRow.codeRowHeight - height) / 2
                    Accessible.name: qsTr("Copy code")
                    Accessible.description: root.coupon.code
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Copy code")
                    ToolTip.delay: 500
                    onClicked: root.copyCode()
                    contentItem: Icon {
                        name: "content_copy"
                        size: 18
                        color: Qv.violet
                    }
                }
                Pill {
                    id: pill
                    objectName: "coupon-pill"
                    x: topRow.pillBelow ? 0 : parent.width - width
                    y: topRow.pillBelow ? topRow.codeRowHeight + 4 : (topRow.codeRowHeight - height) / 2
                    label: root.coupon.label
                    textColor: root.coupon.colour
                    small: true
                }
            }
            QvText {
                objectName: "coupon-description"
                visible: root.coupon.description !== ""
                width: details.width - 28
                text: root.coupon.description
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QvText {
                objectName: "coupon-courses"
                width: details.width - 28
                text: root.coupon.courses
                textStyle: Qv.BodySmall
                color: Qv.muted
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            QvText {
                objectName: "coupon-new-students"
                visible: root.coupon.newStudentsOnly
                width: details.width - 28
                text: qsTr("New students only")
                textStyle: Qv.LabelMedium
                color: Qv.violet
            }
            Row {
                spacing: 6

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    size: 16
                    color: root.coupon.active ? Qv.coral : Qv.faint
                    Accessible.ignored: true
                }
                QvText {
                    objectName: "coupon-expiry"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.coupon.expiry
                    textStyle: Qv.BodySmall
                    color: root.coupon.active ? Qv.ink : Qv.faint
                    wrapMode: Text.NoWrap
                }
                QvText {
                    objectName: "coupon-uses"
                    visible: root.coupon.usesLeft !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: "· " + root.coupon.usesLeft
                    textStyle: Qv.BodySmall
                    color: Qv.muted
                    wrapMode: Text.NoWrap
                }
            }
            QvText {
                visible: root.coupon.active
                width: details.width - 28
                topPadding: 4
                text: qsTr("Show this code at the coaching when you enrol.")
                textStyle: Qv.BodySmall
                color: Qv.muted
            }
            Item {
                visible: root.coupon.active
                width: details.width - 28
                implicitHeight: buttons.implicitHeight

                Row {
                    id: buttons
                    anchors.right: parent.right
                    spacing: 8

                    QvButton {
                        objectName: "website-" + root.coupon.code
                        visible: root.hasWebsite
                        kind: "text"
                        text: qsTr("Open website")
                        Accessible.description: root.coupon.code
                        onClicked: root.openWebsite()
                    }
                    QvButton {
                        objectName: "copy-code-" + root.coupon.code
                        kind: "outlined"
                        iconName: "content_copy"
                        text: qsTr("Copy code")
                        Accessible.description: root.coupon.code
                        onClicked: root.copyCode()
                    }
                }
            }
        }
    }
}
