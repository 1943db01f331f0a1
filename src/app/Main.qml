import QtQuick

// The app's root page.
Rectangle {
    objectName: "appRoot"
    color: "#F7F6FA"
}
