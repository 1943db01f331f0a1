/*
 * Bridges QML to the material rules: loosely typed script values become plain numbers or empty
 * optionals, and the rules do the rest. `numberOf` does the checking and `wholeOf` builds on it,
 * so a missing or unusable number reaches the rules as "none". No state is kept between calls.
 */
#include "features/courses/material_tiles.h"

#include "features/courses/material_rules.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

std::optional<double> numberOf(const QVariant &value)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean that
    // there is no number.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> wholeOf(const QVariant &value)
{
    const std::optional<double> number = numberOf(value);
    if (!number)
        return std::nullopt;
    // The clamp keeps the rounded value well inside the range of qint64. 12.6 becomes 13, and 0.4
    // becomes 0, which shows no watched bar.
    return qint64(std::llround(std::clamp(*number, -1e15, 1e15)));
}

} // namespace

MaterialTiles::MaterialTiles(QObject *parent) : QObject(parent) { }

QString MaterialTiles::icon(const QString &kind)
{
    return courses::materialIcon(courses::materialLook(kind));
}

QColor MaterialTiles::color(const QString &kind)
{
    // `fromRgba` keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
    return QColor::fromRgba(courses::materialColour(courses::materialLook(kind)));
}

QString MaterialTiles::subtitle(const QString &kind, double pageCount, const QVariant &watchedPercent,
    const QVariant &durationSeconds, const QString &language)
{
    // A page count that is NaN or infinite counts as 0 pages.
    const qint64 pages = std::isfinite(pageCount) ? qint64(std::llround(pageCount)) : 0;
    return courses::materialSubtitle(
        kind, pages, wholeOf(watchedPercent), numberOf(durationSeconds), languageNamed(language));
}

bool MaterialTiles::showsBar(const QString &kind, const QVariant &watchedPercent)
{
    return courses::showsWatchedBar(kind, wholeOf(watchedPercent));
}

QString MaterialTiles::route(const QString &materialId, const QString &courseId)
{
    return courses::materialRoute(materialId, courseId);
}

} // namespace qv
