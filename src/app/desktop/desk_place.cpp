#include "desktop/desk_place.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace qv {

DeskPlace deskPlace(const std::optional<QString> &location)
{
    if (!location)
        return {};
    const QUrl url(*location);
    // Split before decoding, so an id holding an encoded "/" stays whole.
    QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    if (segments.size() >= 2 && segments[0] == QLatin1String("course"))
        return {segments[1], segments.size() == 2 ? QStringLiteral("subjects") : segments[2]};

    std::optional<QString> course;
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("course")))
        course = query.queryItemValue(QStringLiteral("course"), QUrl::FullyDecoded);
    if (segments.size() >= 2 && segments[0] == QLatin1String("subject"))
        return {course, QStringLiteral("subjects")};
    if (segments.size() >= 2 && segments[0] == QLatin1String("material"))
        return {course, QStringLiteral("material:") + segments[1]};
    return {};
}

} // namespace qv
