/*
 * Maps a material's kind to a look, and from that look derives the icon, colour, subtitle and
 * watched bar of its tile. `materialLook` is the one place that reads the kind string, so a new
 * kind is sorted there and the other functions follow. The functions keep no state; texts are made
 * in the language the caller passes.
 */
#include "features/courses/material_rules.h"

#include "routing/route_table.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv::courses {

namespace {

// The context here must stay the same as in the QT_TRANSLATE_NOOP marks below. Those only mark a
// literal for extraction and return it unchanged; the lookup happens here.
QString materialsText(Language language, const char *source)
{
    return textIn(language, "qv::Materials", source);
}

} // namespace

// The match is exact and case-sensitive: "youtube" would read as a document.
MaterialLook materialLook(const QString &kind)
{
    if (kind == u"YOUTUBE"_s || kind == u"VIDEO"_s)
        return MaterialLook::Video;
    if (kind == u"LINK"_s)
        return MaterialLook::Link;
    if (kind == u"NOTE"_s)
        return MaterialLook::Note;
    if (kind == u"IMAGE"_s)
        return MaterialLook::Image;
    return MaterialLook::Document;
}

QString materialIcon(MaterialLook look)
{
    // There is no default label, so a compiler that checks enum switches can point out a look
    // added without a case.
    switch (look) {
    case MaterialLook::Video:
        return u"play_arrow_rounded"_s;
    case MaterialLook::Link:
        return u"link_rounded"_s;
    case MaterialLook::Note:
        return u"notes_rounded"_s;
    case MaterialLook::Image:
        return u"image_rounded"_s;
    case MaterialLook::Document:
        break;
    }
    return u"description_rounded"_s;
}

quint32 materialColour(MaterialLook look)
{
    switch (look) {
    case MaterialLook::Video:
        return 0xFFFF7E6B;
    case MaterialLook::Link:
        return 0xFF1B9BC0;
    case MaterialLook::Image:
        return 0xFFF4B740;
    // Notes share the document colour and differ from documents by icon and subtitle.
    case MaterialLook::Note:
    case MaterialLook::Document:
        break;
    }
    return 0xFF6A5ACD;
}

qint64 videoMinutes(double seconds)
{
    // Rounding an infinity or NaN to an integer has no usable result, so they are settled first:
    // positive infinity gives 999, negative infinity and NaN give 1.
    if (!std::isfinite(seconds))
        return seconds > 0 ? 999 : 1;
    // The inner clamp keeps the value small enough to round, the outer one sets the tile's range.
    // 90 seconds is 1.5 and gives 2; 20 seconds rounds to 0 and gives 1; 100000 seconds is cut to
    // 1000 and gives 999.
    return std::clamp<qint64>(qint64(std::llround(std::clamp(seconds / 60, 0.0, 1000.0))), 1, 999);
}

QString pageCountText(qint64 count, Language language)
{
    if (count == 1)
        return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "1 page"));
    return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "%1 pages")).arg(count);
}

QString materialSubtitle(const QString &kind, qint64 pageCount, std::optional<qint64> watchedPercent,
    std::optional<double> durationSeconds, Language language)
{
    switch (materialLook(kind)) {
    case MaterialLook::Video: {
        const qint64 watched = watchedPercent.value_or(0);
        // Progress wins over length: a 10-minute video at 45 reads "45% watched", at 0 or with no
        // percent "10 min video".
        if (watched >= 1)
            return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "%1% watched")).arg(watched);
        if (!durationSeconds)
            return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "Video"));
        return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "%1 min video"))
            .arg(videoMinutes(*durationSeconds));
    }
    case MaterialLook::Link:
        return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "Link"));
    case MaterialLook::Note:
        return materialsText(language, QT_TRANSLATE_NOOP("qv::Materials", "Note"));
    case MaterialLook::Image:
    case MaterialLook::Document:
        break;
    }
    return pageCountText(pageCount, language);
}

bool showsWatchedBar(const QString &kind, std::optional<qint64> watchedPercent)
{
    return materialLook(kind) == MaterialLook::Video && watchedPercent.value_or(0) > 0;
}

QString materialRoute(const QString &materialId, const QString &courseId)
{
    QString route = pathFor(u"/material/:materialId"_s, {{u"materialId"_s, materialId}});
    if (!courseId.isEmpty())
        route += u"?course="_s + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    return route;
}

} // namespace qv::courses
