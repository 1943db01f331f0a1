#pragma once

#include "ui/kit_language.h"

#include <QString>

#include <optional>

namespace qv::courses {

// How a material tile looks by its kind.
enum class MaterialLook { Video, Link, Note, Image, Document };

// "YOUTUBE" and "VIDEO" are videos; "LINK", "NOTE" and "IMAGE" their own
// look; every other kind ("PDF", "LIVE", kinds this client does not know)
// reads as a document.
MaterialLook materialLook(const QString &kind);
// The glyph's name and the colour (0xAARRGGBB) of a look.
QString materialIcon(MaterialLook look);
quint32 materialColour(MaterialLook look);

// A video's length in whole minutes for its tile: the seconds / 60 rounded to
// the nearest minute, never below 1 nor above 999.
qint64 videoMinutes(double seconds);

// "1 page" for exactly one page, else the count and " pages". Hindi counts
// take the one-form for exactly 1 too: Hindi's plural rule also files 0
// under "one", which would make an empty document read "1 पेज".
QString pageCountText(qint64 count, Language language);

// A tile's computed subtitle. Videos: "<p>% watched" from 1 % on, else
// "<m> min video" when the length is known, else "Video". "Link", "Note",
// and the page count for images and documents.
QString materialSubtitle(const QString &kind, qint64 pageCount, std::optional<qint64> watchedPercent,
    std::optional<double> durationSeconds, Language language);

// Whether the tile shows its watched bar: a video with some of it watched.
bool showsWatchedBar(const QString &kind, std::optional<qint64> watchedPercent);

// The material screen's location for a material opened from a course, each
// id percent-encoded as one path segment or query value.
QString materialRoute(const QString &materialId, const QString &courseId);

} // namespace qv::courses
