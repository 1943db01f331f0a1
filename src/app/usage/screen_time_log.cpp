/*
 * Counts screen seconds per day and area, along with banner views and taps, and works out what
 * still has to be reported. Changes are made on a copy that is returned, so a caller has to keep
 * the result. Reporting goes round in a loop: `pending` and `bannerInputs` tell what is open,
 * `dayInput` gives one day's figures, and `markSent` and `bannersSent` record what was reported.
 * Days are keyed by `StudyLog::dayKey`, and both pruning and the order of reports rely on those
 * keys sorting by date.
 */
#include "usage/screen_time_log.h"

#include "api/checked_math.h"
#include "api/model_reading.h"
#include "usage/study_log.h"
#include "json/json_text.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// A key's position is the counter slot it names, both in reports and in the stored form.
// Reordering the list would read stored counts into other slots.
const QStringList &areaKeys()
{
    static const QStringList keys{QStringLiteral("video"), QStringLiteral("reading"), QStringLiteral("tests"),
        QStringLiteral("live"), QStringLiteral("other")};
    return keys;
}

} // namespace

ScreenTimeLog ScreenTimeLog::add(const QDateTime &from, const QDateTime &to, ScreenArea area) const
{
    // An empty or backward stretch, as after the clock was set back, counts nothing.
    if (!(to > from))
        return *this;
    ScreenTimeLog next = *this;
    QDateTime start = from;
    while (start < to) {
        // Taking the start of the next date instead of adding 24 hours keeps the split at midnight
        // on days when the clocks change. From 23:59:30 to 00:00:45, the first day gets 30 seconds
        // and the second 45.
        const QDateTime midnight = start.date().addDays(1).startOfDay();
        const QDateTime end = std::min(to, midnight);
        const qint64 seconds = start.msecsTo(end) / 1000;
        const QString key = StudyLog::dayKey(start);
        Counters counters = next.days.value(key, Counters{});
        // With 86,390 seconds already counted, a slice of 30 finds room for 10 and adds only
        // those. The room is negative when a loaded or merged day is above the cap; the slice then
        // adds 0 instead of taking seconds away.
        const qint64 room = saturatingSub(dayCap, next.totalOn(key));
        counters[int(area)]
            = saturatingAdd(counters[int(area)], seconds < room ? seconds : std::max<qint64>(room, 0));
        next.days.insert(key, counters);
        start = end;
    }
    return next;
}

ScreenTimeLog ScreenTimeLog::prune(const QDateTime &now) const
{
    // At noon on 2024-03-10 the cut-off is 2024-01-30, and that day itself stays. Banner counts
    // carry no day, so they are not pruned.
    const QString cutOff = StudyLog::dayKey(now.addSecs(-qint64(keptDays) * 86'400));
    ScreenTimeLog next = *this;
    next.days.removeIf([&cutOff](const auto &entry) { return entry.key() < cutOff; });
    next.sent.removeIf([&cutOff](const auto &entry) { return entry.key() < cutOff; });
    return next;
}

// A day without an entry totals 0. The sum saturates because `fromJson` does not apply `dayCap`.
qint64 ScreenTimeLog::totalOn(const QString &day) const
{
    const Counters counters = days.value(day, Counters{});
    qint64 total = 0;
    for (qint64 value : counters)
        total = saturatingAdd(total, value);
    return total;
}

// The slot stored as "other" is left out, so this can be less than `totalOn`.
qint64 ScreenTimeLog::studyOn(const QString &day) const
{
    const Counters counters = days.value(day, Counters{});
    return saturatingAdd(saturatingAdd(counters[0], counters[1]), saturatingAdd(counters[2], counters[3]));
}

ScreenTimeLog ScreenTimeLog::countBanner(const QString &id, qint64 views, qint64 taps) const
{
    ScreenTimeLog next = *this;
    const std::array<qint64, 2> old = banners.value(id, {0, 0});
    next.banners.insert(id, {saturatingAdd(old[0], views), saturatingAdd(old[1], taps)});
    return next;
}

QStringList ScreenTimeLog::pending() const
{
    QStringList keys; // QMap keeps them sorted as text, oldest first
    for (auto it = days.begin(); it != days.end(); ++it) {
        // A day never reported counts as 0 sent. With 100 sent and 130 counted the day is due
        // again, and `dayInput` then gives the full counters, not just the 30 new seconds.
        if (sent.value(it.key(), 0) < totalOn(it.key()))
            keys.append(it.key());
    }
    // Even a freshly pruned log can hold 41 days, as both today and the cut-off day stay. The tail
    // of the sorted list is the newest part.
    if (keys.size() > reportedDays)
        keys = keys.mid(keys.size() - reportedDays);
    return keys;
}

QJsonObject ScreenTimeLog::dayInput(const QString &day) const
{
    const Counters counters = days.value(day, Counters{});
    QJsonObject input{{QStringLiteral("day"), day}};
    for (int slot = 0; slot < screenAreaCount; ++slot)
        input.insert(areaKeys()[slot], double(counters[slot]));
    return input;
}

QJsonArray ScreenTimeLog::bannerInputs() const
{
    QJsonArray inputs;
    for (auto it = banners.begin(); it != banners.end(); ++it) {
        if (it.value()[0] >= 1 || it.value()[1] >= 1) {
            inputs.append(QJsonObject{{QStringLiteral("bannerId"), it.key()},
                {QStringLiteral("views"), double(it.value()[0])},
                {QStringLiteral("taps"), double(it.value()[1])}});
        }
    }
    return inputs;
}

// Each total replaces the earlier one, so it must be the total the report held. Seconds counted
// while the report was on its way then keep the day pending.
ScreenTimeLog ScreenTimeLog::markSent(const QMap<QString, qint64> &totals) const
{
    ScreenTimeLog next = *this;
    for (auto it = totals.begin(); it != totals.end(); ++it)
        next.sent.insert(it.key(), it.value());
    return next;
}

// Subtracts instead of clearing, so counts made during the report survive: 5 views and 2 taps with
// 3 and 2 reported leave 2 views and 0 taps.
ScreenTimeLog ScreenTimeLog::bannersSent(const QMap<QString, std::array<qint64, 2>> &reported) const
{
    ScreenTimeLog next = *this;
    next.banners.clear();
    for (auto it = banners.begin(); it != banners.end(); ++it) {
        const std::array<qint64, 2> done = reported.value(it.key(), {0, 0});
        const qint64 views = saturatingSub(it.value()[0], done[0]);
        const qint64 taps = saturatingSub(it.value()[1], done[1]);
        if (views < 1 && taps < 1)
            continue;
        // One count may be below zero while the other still has something left, so each is floored
        // at 0.
        next.banners.insert(it.key(), {std::max<qint64>(views, 0), std::max<qint64>(taps, 0)});
    }
    return next;
}

// The two logs must hold separate counts, since seconds present in both would be added twice.
// `dayCap` is not applied to the sums.
ScreenTimeLog ScreenTimeLog::merge(const ScreenTimeLog &stored, const ScreenTimeLog &inMemory)
{
    ScreenTimeLog merged = stored;
    for (auto it = inMemory.days.begin(); it != inMemory.days.end(); ++it) {
        Counters counters = merged.days.value(it.key(), Counters{});
        for (int slot = 0; slot < screenAreaCount; ++slot)
            counters[slot] = saturatingAdd(counters[slot], it.value()[slot]);
        merged.days.insert(it.key(), counters);
    }
    for (auto it = inMemory.banners.begin(); it != inMemory.banners.end(); ++it)
        merged = merged.countBanner(it.key(), it.value()[0], it.value()[1]);
    return merged;
}

ScreenTimeLog ScreenTimeLog::fromJson(const QJsonObject &json)
{
    ScreenTimeLog log;
    const QJsonObject days = json.value(u"days").toObject();
    for (auto it = days.begin(); it != days.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject areas = it.value().toObject();
        Counters counters{};
        bool readable = true;
        for (int slot = 0; slot < screenAreaCount; ++slot) {
            const QJsonValue value = areas.value(areaKeys()[slot]);
            // A missing or null area stays 0, while any other unreadable value drops the whole
            // day.
            if (const std::optional<qint64> seconds = read::wholeNumber(value))
                counters[slot] = *seconds;
            else if (!value.isNull() && !value.isUndefined())
                readable = false;
        }
        if (readable)
            log.days.insert(it.key(), counters);
    }
    const QJsonObject sent = json.value(u"sent").toObject();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        // A day whose sent total is skipped here counts as unreported, so `pending` lists it again
        // if it has seconds.
        if (const std::optional<qint64> seconds = read::wholeNumber(it.value()))
            log.sent.insert(it.key(), *seconds);
    }
    const QJsonObject banners = json.value(u"banners").toObject();
    for (auto it = banners.begin(); it != banners.end(); ++it) {
        if (!it.value().isArray())
            continue;
        const QJsonArray counts = it.value().toArray();
        std::array<qint64, 2> pair{0, 0};
        bool readable = true;
        // Elements after the second are ignored; an unreadable one among the first two drops the
        // banner.
        for (qsizetype i = 0; i < std::min<qsizetype>(counts.size(), 2); ++i) {
            if (const std::optional<qint64> count = read::wholeNumber(counts[i]))
                pair[i] = *count;
            else
                readable = false;
        }
        if (readable)
            log.banners.insert(it.key(), pair);
    }
    return log;
}

QByteArray ScreenTimeLog::toJsonText() const
{
    // Counts are written as whole numbers, exactly: as doubles those past 2^53
    // would read back as other counts.
    jsonText::Object dayObject;
    for (auto it = days.begin(); it != days.end(); ++it) {
        jsonText::Object areas;
        for (int slot = 0; slot < screenAreaCount; ++slot)
            areas.add(areaKeys()[slot], QJsonValue(it.value()[slot]));
        dayObject.raw(it.key(), areas.text());
    }
    jsonText::Object sentObject;
    for (auto it = sent.begin(); it != sent.end(); ++it)
        sentObject.add(it.key(), QJsonValue(it.value()));
    jsonText::Object bannerObject;
    // The pair is written as views, then taps, the order in which `fromJson` fills it.
    for (auto it = banners.begin(); it != banners.end(); ++it)
        bannerObject.add(it.key(), QJsonArray{QJsonValue(it.value()[0]), QJsonValue(it.value()[1])});
    return jsonText::Object()
        .raw(QStringLiteral("days"), dayObject.text())
        .raw(QStringLiteral("sent"), sentObject.text())
        .raw(QStringLiteral("banners"), bannerObject.text())
        .text();
}

} // namespace qv
