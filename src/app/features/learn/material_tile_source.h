#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace qv {

// Where the courses' material tile is, as the QML singleton
// `MaterialTileSource`: the Learn screens show their materials in it, and
// show none in a build that has no such tile.
class MaterialTileSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The tile's file in the QML module, or an empty address without one.
    Q_INVOKABLE static QUrl url();
};

} // namespace qv
