import QtQuick
import Quorvel

// One material of the Learn tab and the library (a LearnMaterial) as the
// courses' material tile.
MaterialTile {
    required property var material

    materialId: material.materialId
    title: material.title
    kind: material.kind
    pageCount: material.pageCount
    watchedPercent: material.watchedPercent >= 0 ? material.watchedPercent : undefined
    durationSeconds: material.durationSeconds >= 0 ? material.durationSeconds : undefined
    courseId: material.courseId
}
