import QtQuick
import Quorvel

// Five read-only stars, the first `count` filled, described as one text.
Row {
    id: root

    property int count: 0
    property real size: 18
    required property LessonRatingController texts

    spacing: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: texts.starsLabel(count, Kit.language)

    Repeater {
        model: 5
        delegate: Icon {
            required property int index
            name: index < root.count ? "star_rounded" : "star_border_rounded"
            size: root.size
            color: index < root.count ? Qv.amber : Qv.muted
        }
    }
}
