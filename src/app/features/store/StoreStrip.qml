import QtQuick

// The home lists' place for the store. The store stays closed in this build,
// so the strip holds nothing and takes no room.
Item {
    objectName: "store-strip"
    implicitWidth: 0
    implicitHeight: 0
    width: 0
    height: 0
    visible: false
}
