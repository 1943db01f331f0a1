#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace qv {

// What a material tile asks of its kind, as the QML singleton
// `MaterialTiles`. An optional number (watched percent, length in seconds)
// is undefined or null when the material has none. Texts are made in the
// language QML passes (`Kit.language`), so a switch makes them afresh.
class MaterialTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MaterialTiles(QObject *parent = nullptr);

    Q_INVOKABLE static QString icon(const QString &kind);
    Q_INVOKABLE static QColor color(const QString &kind);
    Q_INVOKABLE static QString subtitle(const QString &kind, double pageCount, const QVariant &watchedPercent,
        const QVariant &durationSeconds, const QString &language);
    Q_INVOKABLE static bool showsBar(const QString &kind, const QVariant &watchedPercent);
    // "/material/<id>?course=<course id>", each id encoded on its own.
    Q_INVOKABLE static QString route(const QString &materialId, const QString &courseId);
};

} // namespace qv
