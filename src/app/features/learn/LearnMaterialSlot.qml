import QtQuick
import Quorvel

// One material as the courses' material tile shows it (`MaterialTile`),
// given a LearnMaterial; empty in a build without that tile.
Loader {
    id: root

    required property var material
    property bool card: true
    // Shown in place of the tile's own kind line when not empty.
    property string subtitle

    Component.onCompleted: {
        const source = MaterialTileSource.url();
        if (source.toString() === "")
            return;
        setSource(source, {
            "materialId": material.materialId,
            "title": material.title,
            "kind": material.kind,
            "pageCount": material.pageCount,
            "watchedPercent": material.watchedPercent >= 0 ? material.watchedPercent : undefined,
            "durationSeconds": material.durationSeconds >= 0 ? material.durationSeconds : undefined,
            "courseId": material.courseId,
            "card": root.card,
            "subtitle": root.subtitle
        });
    }
}
