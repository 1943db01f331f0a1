import QtQuick
import Quorvel

// Course pictures with their placeholder and scrim, and the photo viewer at
// the second of three photos with a caption in Urdu and English.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 380)
    readonly property bool ready: withPicture.ready && viewer.ready
    readonly property string urdu: "کل کی کلاس کا بورڈ"
    readonly property var photos: [
        { url: "qrc:/assets/brand/logo@2x.png", caption: "" },
        { url: "qrc:/assets/brand/mark@2x.png",
          caption: sheet.urdu + "\n" + sheet.t("The board from yesterday's class", "कल की क्लास का बोर्ड") },
        { url: "qrc:/assets/brand/logo.png", caption: "" }
    ]

    title: "Pictures and the photo viewer"

    Section {
        caption: "CoursePicture, empty and loaded"
        width: sheet.column
        Row {
            spacing: 12
            CoursePicture {
                width: (sheet.column - 12) / 2
                height: 120
                Rectangle {
                    anchors.fill: parent
                    radius: Qv.tileRadius
                    color: Qv.violetSoft
                    Icon {
                        anchors.centerIn: parent
                        name: "menu_book_rounded"
                        size: 36
                        color: Qv.violet
                    }
                }
            }
            Item {
                width: (sheet.column - 12) / 2
                height: 120
                clip: true
                CoursePicture {
                    id: withPicture
                    anchors.fill: parent
                    url: "qrc:/assets/brand/mark@2x.png"
                    Rectangle {
                        anchors.fill: parent
                        color: Qv.violetSoft
                    }
                }
                PictureScrim {
                    anchors.fill: parent
                    visible: withPicture.ready
                    topOpacity: 0.05
                    bottomOpacity: 0.78
                }
                QvText {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    text: sheet.t("Physics 2025", "भौतिकी 2025")
                    textStyle: Qv.TitleSmall
                    color: "white"
                }
            }
        }
    }
    Section {
        caption: "PhotoViewer at 2 / 3"
        width: sheet.column
        PhotoViewer {
            id: viewer
            readonly property bool ready: true
            width: sheet.column
            height: 420
            photos: sheet.photos
            initialIndex: 1
        }
    }
}
