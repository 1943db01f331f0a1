import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The picker's content: a title, a search field that filters on every
// change, and one compact row per matching country. A tap picks the row.
ColumnLayout {
    id: root

    property string currentIso
    property bool focusSearch: false
    signal picked(string iso)

    spacing: 12

    QvText {
        Layout.fillWidth: true
        text: qsTr("Country code")
        font: Qv.fontWith(Qv.TitleMedium, 0, Font.Bold)
    }

    QvTextField {
        id: search
        objectName: "country-search"
        Layout.fillWidth: true
        label: qsTr("Search a country or code")
        leftPadding: 40
        topPadding: 10
        bottomPadding: 10
        inputMethodHints: Qt.ImhNoPredictiveText
        onTextChanged: countries.query = text

        Icon {
            name: "search"
            size: 20
            color: Qv.muted
            x: 12
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ListView {
        id: list
        objectName: "country-list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: CountryListModel {
            id: countries
            currentIso: root.currentIso
        }

        delegate: ItemDelegate {
            id: row

            required property string iso
            required property string name
            required property string dial
            required property bool selected

            objectName: "country-" + iso
            width: ListView.view.width
            height: 44
            highlighted: selected
            Accessible.name: name + " +" + dial
            onClicked: root.picked(iso)

            background: Rectangle {
                radius: 8
                color: row.selected ? Qv.violetSoft : row.hovered ? Qv.canvas : "transparent"
            }
            contentItem: RowLayout {
                spacing: 8
                Text {
                    Layout.preferredWidth: 28
                    text: row.iso
                    font: Qv.fontWith(Qv.LabelSmall, 0, Font.Bold)
                    color: Qv.muted
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    text: row.name
                    font: Qv.font(Qv.BodyMedium)
                    color: Qv.ink
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    text: "+" + row.dial
                    font: Qv.font(Qv.BodyMedium)
                    color: Qv.muted
                    textFormat: Text.PlainText
                }
            }
        }
    }

    Component.onCompleted: {
        // The current country is in view as the picker opens.
        const current = countries.rowOf(root.currentIso);
        if (current >= 0)
            list.positionViewAtIndex(current, ListView.Center);
        if (root.focusSearch)
            search.forceActiveFocus();
    }
}
