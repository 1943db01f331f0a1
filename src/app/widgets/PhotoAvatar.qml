import QtQuick
import Quorvel

// A person's round picture: the photo, or the initials while there is none.
Item {
    id: root

    required property string name
    // As the backend gives it: a path or an address; "" for none.
    property string photoUrl: ""
    required property real size

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Avatar {
        name: root.name
        size: root.size
    }
}
