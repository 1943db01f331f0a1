import QtQuick
import QtQuick.Controls
import Quorvel

// A group's members tab: the count with the search button, one row per
// person, and a note when the list was guessed from the loaded messages.
Column {
    id: root

    required property ChatInfoController info
    signal searchTapped

    width: parent ? parent.width : 0
    topPadding: 14

    Item {
        width: parent.width
        height: 44

        QvText {
            objectName: "info-members-heading"
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.right: searchButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.info.memberHeading
            textStyle: Qv.LabelLarge
            color: ChatInfoLook.secondary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        QvButton {
            id: searchButton
            objectName: "info-members-search"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            iconName: "search"
            leftPadding: 10
            rightPadding: 10
            Accessible.name: qsTr("Search members")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Search members")
            ToolTip.delay: 500
            onClicked: root.searchTapped()
        }
    }
    ChatInfoCard {
        Repeater {
            model: root.info.people

            delegate: ChatInfoPersonRow {
                required property chatPeer modelData
                required property int index
                peer: modelData
                divided: index > 0
            }
        }
    }
    QvText {
        objectName: "info-members-partial"
        visible: root.info.partial
        x: 32
        width: parent.width - 64
        topPadding: 12
        text: qsTr("Only you and the people whose messages are loaded are listed here.")
        textStyle: Qv.BodySmall
        color: ChatInfoLook.secondary
    }
}
