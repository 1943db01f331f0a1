import QtQuick
import QtQuick.Controls
import Quorvel

// A month calendar in a dialog: the arrows change the month within
// `earliest` and `latest`; a day picks it and closes.
Popup {
    id: root

    required property date start
    required property date earliest
    required property date latest
    property int year: start.getFullYear()
    property int month: start.getMonth()
    // The interface's language, not the locale of the moment the picker was made.
    readonly property var shownLocale: Qt.locale(Kit.language === "hi" ? "hi_IN" : "en_US")
    signal picked(date date)

    function shift(by) {
        const moved = new Date(year, month + by, 1);
        if (moved < new Date(earliest.getFullYear(), earliest.getMonth(), 1) || moved > latest)
            return;
        year = moved.getFullYear();
        month = moved.getMonth();
    }

    objectName: "date-picker"
    modal: true
    dim: true
    focus: true
    anchors.centerIn: parent
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        year = start.getFullYear();
        month = start.getMonth();
    }

    background: Rectangle {
        color: "white"
        radius: Qv.dialogRadius
    }

    contentItem: Column {
        spacing: 8

        Row {
            spacing: 8
            QvButton {
                kind: "text"
                iconName: "chevron_left"
                Accessible.name: qsTr("Previous month")
                onClicked: root.shift(-1)
            }
            QvText {
                id: monthTitle
                width: 180
                horizontalAlignment: Text.AlignHCenter
                anchors.verticalCenter: parent.verticalCenter
                text: new Date(root.year, root.month, 1).toLocaleDateString(root.shownLocale, "MMMM yyyy")
                textStyle: Qv.TitleMedium
            }
            QvButton {
                kind: "text"
                iconName: "chevron_right"
                Accessible.name: qsTr("Next month")
                onClicked: root.shift(1)
            }
        }
        DayOfWeekRow {
            width: grid.width
            delegate: QvText {
                required property var model
                horizontalAlignment: Text.AlignHCenter
                // Named in the interface's language (Qt.Sunday is 7, the
                // locale's Sunday 0).
                text: root.shownLocale.dayName(model.day % 7, Locale.ShortFormat)
                textStyle: Qv.LabelMedium
                color: Qv.muted
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: root.shownLocale.dayName(model.day % 7, Locale.LongFormat)
            }
        }
        MonthGrid {
            id: grid
            width: 300
            Accessible.name: monthTitle.text
            year: root.year
            month: root.month
            delegate: QvText {
                required property var model
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: model.month === root.month ? 1 : 0.3
                text: model.day
            }
            onClicked: date => {
                if (date >= root.earliest && date <= root.latest) {
                    root.picked(date);
                    root.close();
                }
            }
        }
    }
}
