import QtQuick
import Quorvel

// The icon at the start of a sign-in field.
Icon {
    size: 22
    color: Qv.muted
    x: 16
    anchors.verticalCenter: parent.verticalCenter
}
