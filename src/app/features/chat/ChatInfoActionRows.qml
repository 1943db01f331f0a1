import QtQuick
import Quorvel

// A card of chat info's action rows (ChatInfoRow records): each runs its
// action through the room.
ChatInfoCard {
    id: root

    required property ChatInfoController info
    // ChatInfoRow records.
    required property var actionRows

    function iconOf(action) {
        switch (action) {
        case "block":
            return "block";
        case "unblock":
            return "lock_open";
        case "close":
            return "cancel";
        case "leave":
            return "logout";
        default:
            return "flag";
        }
    }

    Repeater {
        model: root.actionRows

        delegate: ChatInfoRow {
            required property chatInfoRow modelData
            required property int index

            objectName: modelData.key
            icon: root.iconOf(modelData.action)
            label: modelData.label
            danger: modelData.danger
            divided: index > 0
            onTapped: root.info.run(modelData.action)
        }
    }
}
