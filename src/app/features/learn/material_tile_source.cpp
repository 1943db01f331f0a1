/*
 * Checks for the tile by its ":/" resource path and returns it as a "qrc:" address.
 */
#include "features/learn/material_tile_source.h"

#include <QFile>

namespace qv {

QUrl MaterialTileSource::url()
{
    static const QString file = QStringLiteral(":/qt/qml/Quorvel/features/courses/MaterialTile.qml");
    return QFile::exists(file) ? QUrl(QStringLiteral("qrc") + file) : QUrl();
}

} // namespace qv
