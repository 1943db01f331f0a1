import QtQuick
import Quorvel

// The dark side column of wide windows outside the desktop layout: the logo
// and the app's name, then one row per entry. Says `select` with the row's
// index on every tap; it keeps no selection of its own.
Rectangle {
    id: root

    required property list<NavItem> items
    required property int index
    required property string title
    // The brand mark; without one, a gradient tile with the title's first
    // letter.
    property string logo
    signal select(int index)

    implicitWidth: 236
    color: Qv.navy

    Column {
        x: 14
        y: 22
        width: root.width - 28
        spacing: 6

        Item {
            x: 6
            width: parent.width - 12
            height: Math.max(38, title.implicitHeight) + 26 - 6

            Item {
                id: logoBox
                width: 38
                height: 38

                Image {
                    objectName: "side-nav-logo"
                    anchors.fill: parent
                    visible: root.logo !== ""
                    source: root.logo
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
                BrandGradientBox {
                    anchors.fill: parent
                    visible: root.logo === ""
                    radius: 12

                    Text {
                        objectName: "side-nav-initial"
                        anchors.centerIn: parent
                        text: root.title.charAt(0).toUpperCase()
                        textFormat: Text.PlainText
                        font: Qv.fontWith(Qv.BodyMedium, 18, 800)
                        color: "white"
                        Accessible.ignored: true
                    }
                }
            }
            Text {
                id: title
                objectName: "side-nav-title"
                anchors.left: logoBox.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: logoBox.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                font: Qv.fontWith(Qv.TitleSmall, 0, 700)
                lineHeight: 1.2
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Repeater {
            model: root.items
            delegate: SideNavRow {
                required property NavItem modelData
                required property int index
                width: parent.width
                item: modelData
                entry: index
                selected: index === root.index
                onTapped: root.select(index)
            }
        }
    }
}
