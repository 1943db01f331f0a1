import QtQuick
import Quorvel

// The home screen's floating navigation bar on a narrow window. HomeLayout
// loads it by the address of this file, with its entries and what lies
// under it, so that the bar's files, and the effects they use, load only on
// such a window.
FloatingNavBar {
    required property HomeController controller

    objectName: "homeFloatingBar"
    index: controller.tab
    onSelect: tab => controller.go(tab)
}
