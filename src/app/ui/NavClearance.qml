import QtQuick
import Quorvel

// Room after a tab page's last item, so the floating navigation bar of
// narrow windows never covers the end of a list.
Item {
    implicitHeight: Adaptive.navClearance
    implicitWidth: 1
}
