pragma Singleton
import QtQuick

// The live test's own night look, shared by its overlay, panel and banner:
// it shows over any page, so it does not follow the app's theme.
QtObject {
    readonly property color night: "#0d0d54"
    readonly property color deep: "#15124a"
    readonly property color teal: "#80ede8"
    readonly property color amber: "#f4b740"
    readonly property color coral: "#ff7e6b"
    readonly property color violet: "#6a5acd"
    readonly property color ocean: "#1b9bc0"
    readonly property color red: "#c4342a"
    readonly property color green: "#5be3a1"
    readonly property color greenFill: "#17a06a"
    readonly property color pink: "#ff8a80"
}
