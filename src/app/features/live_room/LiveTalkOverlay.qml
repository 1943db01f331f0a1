import QtQuick
import Quorvel

// The talk the teacher invites the student to, laid over the whole page.
Item {
    id: root

    property LiveRoomController controller
}
