#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include "usage/screen_areas.h"

#include <array>
#include <functional>

namespace qv {

// Screen seconds per day and area, what was reported of them, and banner
// counts not yet reported, for one coaching. Immutable by use.
struct ScreenTimeLog
{
    using Counters = std::array<qint64, screenAreaCount>;
    static constexpr qint64 dayCap = 86'400;
    static constexpr int keptDays = 40;
    static constexpr int reportedDays = 40;

    QMap<QString, Counters> days;
    // Each day's total as last reported successfully.
    QMap<QString, qint64> sent;
    // Banner id to views and taps not yet reported.
    QMap<QString, std::array<qint64, 2>> banners;

    // The stretch from `from` to `to` (local times) counted under `area`,
    // split at local midnights, each slice's fraction of a second dropped,
    // each day capped at a whole day.
    ScreenTimeLog add(const QDateTime &from, const QDateTime &to, ScreenArea area) const;
    // Without days (and sent totals) before the one 40 days back.
    ScreenTimeLog prune(const QDateTime &now) const;
    qint64 totalOn(const QString &day) const;
    // The first four counters of the day.
    qint64 studyOn(const QString &day) const;
    ScreenTimeLog countBanner(const QString &id, qint64 views = 0, qint64 taps = 0) const;
    // Days whose total grew since last reported, oldest first; the newest 40
    // when there are more.
    QStringList pending() const;
    // {"day", "video", "reading", "tests", "live", "other"}.
    QJsonObject dayInput(const QString &day) const;
    // {"bannerId", "views", "taps"} of each banner with something to report.
    QJsonArray bannerInputs() const;
    ScreenTimeLog markSent(const QMap<QString, qint64> &totals) const;
    ScreenTimeLog bannersSent(const QMap<QString, std::array<qint64, 2>> &reported) const;
    // Stored logs of this one and of another run added together: counters and
    // banner counts summed, `sent` taken from `stored`.
    static ScreenTimeLog merge(const ScreenTimeLog &stored, const ScreenTimeLog &inMemory);

    // Reads the stored form. A value of the wrong kind skips only its own
    // entry (a day, a sent total, a banner), so one bad value never costs the
    // rest; a banner with fewer than two numbers counts the missing ones as 0.
    static ScreenTimeLog fromJson(const QJsonObject &json);
    // "days", "sent", "banners" in this order; each day's areas in slot order.
    QByteArray toJsonText() const;

    bool operator==(const ScreenTimeLog &) const = default;
};

} // namespace qv
