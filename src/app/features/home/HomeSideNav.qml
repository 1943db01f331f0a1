import QtQuick
import Quorvel

// The home screen's side navigation on a wide window outside the desktop
// layout. HomeLayout loads it by the address of this file, with its
// entries, so that the side navigation's files, and the effects they use,
// load only on such a window.
SideNav {
    required property HomeController controller

    objectName: "homeSideNav"
    index: controller.tab
    title: controller.title
    logo: controller.logo
    onSelect: tab => controller.go(tab)
}
