/*
 * Pure functions over lists of shorts: they return a new page, list, index or name and keep no
 * state. The id is the key throughout, for appending a page, replacing a changed short and leaving
 * out the lead's second copy. An opening index counts in the list that shownShorts returns, not in
 * the held items.
 */
#include "features/shorts/shorts_feed_rules.h"

#include <QSet>

#include <algorithm>

namespace qv {

ShortsPage appendedShorts(const ShortsPage &held, const ShortsPage &next)
{
    // Holds the ids of both pages as they are taken, so held 1, 2 and next 2, 3, 3 give 1, 2, 3.
    QSet<QString> ids;
    for (const MyShort &item : held.items)
        ids.insert(item.id);
    QList<MyShort> items = held.items;
    for (const MyShort &item : next.items) {
        if (ids.contains(item.id))
            continue;
        ids.insert(item.id);
        items.append(item);
    }
    return held.copyWith(std::move(items), next.unwatched, next.total);
}

ShortsPage withChangedShort(const ShortsPage &held, const MyShort &changed)
{
    const auto first = std::find_if(
        held.items.cbegin(), held.items.cend(), [&](const MyShort &item) { return item.id == changed.id; });
    if (first == held.items.cend())
        return held;
    qint64 unwatched = held.unwatched;
    // The held copy is compared with the changed one, so reporting the same watched short again
    // lowers nothing: by then the held copy is watched too.
    if (!first->watched && changed.watched)
        unwatched = std::max<qint64>(0, unwatched - 1);
    QList<MyShort> items = held.items;
    for (MyShort &item : items) {
        if (item.id == changed.id)
            item = changed;
    }
    return held.copyWith(std::move(items), unwatched);
}

QList<MyShort> shownShorts(
    const std::optional<MyShort> &lead, const QList<MyShort> &held, const QHash<QString, MyShort> &overrides)
{
    QList<MyShort> shown;
    shown.reserve(held.size() + 1);
    if (lead)
        shown.append(overrides.value(lead->id, *lead));
    for (const MyShort &item : held) {
        if (lead && item.id == lead->id)
            continue;
        shown.append(overrides.value(item.id, item));
    }
    return shown;
}

int firstShortPage(const QList<MyShort> &shown, const QString &shortId)
{
    if (shortId.isEmpty())
        return 0;
    const auto found
        = std::find_if(shown.cbegin(), shown.cend(), [&](const MyShort &item) { return item.id == shortId; });
    return found == shown.cend() ? 0 : int(found - shown.cbegin());
}

bool loadsMoreShortsAt(int index, int count)
{
    // Indexes start at 0: with 10 shorts this holds from index 7, with 3 or fewer already at index
    // 0.
    return index >= count - 3;
}

QString shortAuthor(
    const MyShort &shortVideo, const std::optional<QString> &coachingName, const QString &coachingLabel)
{
    if (shortVideo.byName)
        return *shortVideo.byName;
    if (coachingName && !coachingName->isEmpty())
        return *coachingName;
    return coachingLabel;
}

} // namespace qv
