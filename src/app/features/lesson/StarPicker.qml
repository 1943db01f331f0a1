import QtQuick
import QtQuick.Controls
import Quorvel

// Five star buttons in a row: star n is filled when n ≤ `value`. A press on
// star n says `changed(n)`; the row scales down to fit a narrower width.
Item {
    id: root

    property int value: 0
    property real size: 34
    property string label: "star"
    // Makes the tooltips ("1 star", "2 stars"): a LessonRatingController.
    required property LessonRatingController texts

    signal picked(int stars)

    readonly property real naturalWidth: stars.implicitWidth
    implicitWidth: naturalWidth
    implicitHeight: stars.implicitHeight * stars.scale

    Row {
        id: stars
        transformOrigin: Item.TopLeft
        scale: root.width > 0 && root.width < root.naturalWidth ? root.width / root.naturalWidth : 1
        Repeater {
            model: 5
            delegate: ToolButton {
                id: star
                required property int index
                readonly property int number: index + 1
                objectName: root.label + "-" + star.number
                padding: 4
                hoverEnabled: true
                Accessible.name: root.texts.starsLabel(star.number, Kit.language)
                Accessible.role: Accessible.Button
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                ToolTip.delay: 500
                contentItem: Icon {
                    name: star.number <= root.value ? "star_rounded" : "star_border_rounded"
                    size: root.size
                    color: star.number <= root.value ? Qv.amber : Qv.muted
                }
                onClicked: root.picked(star.number)
            }
        }
    }
}
