import QtQuick
import Quorvel

// The page behind the room's header: the chat's picture, title and actions,
// and for groups the members, media and settings tabs. Closes with "left"
// when the student left the group, "search" to search the room, else "".
Item {
    id: root

    required property ChatRoomController room
    // The first group tab: 0 members, 1 media, 2 settings.
    property int tab: 0
    signal closed(string result)
}
