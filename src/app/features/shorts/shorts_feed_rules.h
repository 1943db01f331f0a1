#pragma once

#include "api/shorts_models.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// How many shorts one page of the feed asks for.
inline constexpr qint64 shortsPageSize = 10;

// `held` with the items of `next` that it does not hold yet appended in
// their order, and the unwatched count and total of `next` (the newest page
// knows them best).
ShortsPage appendedShorts(const ShortsPage &held, const ShortsPage &next);

// `held` with every item of the changed short's id replaced by it. The
// unwatched count falls by one (never below 0) when the first such item was
// not watched and the changed one is; a short not held changes nothing.
ShortsPage withChangedShort(const ShortsPage &held, const MyShort &changed);

// What the feed pages through: the lead short first when there is one, then
// the held items without the lead's id, each as its local change when it
// has one.
QList<MyShort> shownShorts(
    const std::optional<MyShort> &lead, const QList<MyShort> &held, const QHash<QString, MyShort> &overrides);

// The page the feed opens on: the first shown short with `shortId`, else 0.
int firstShortPage(const QList<MyShort> &shown, const QString &shortId);

// Whether reaching page `index` of `count` asks for the next page: from the
// third page from the end on, so paging runs ahead of the student.
bool loadsMoreShortsAt(int index, int count);

// Who posted a short: its own author; else the feed's coaching name; else
// `coachingLabel` (the active coaching's label).
QString shortAuthor(
    const MyShort &shortVideo, const std::optional<QString> &coachingName, const QString &coachingLabel);

} // namespace qv
