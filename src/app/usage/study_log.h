#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace qv {

// One study item the student opened lately (a lesson, a document ...).
struct RecentItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    // "" when absent, as QML reads them.
    Q_PROPERTY(QString courseId READ courseIdText CONSTANT)
    Q_PROPERTY(QString courseTitle READ courseTitleText CONSTANT)
    Q_PROPERTY(QString subject READ subjectText CONSTANT)
    // 0 when absent.
    Q_PROPERTY(double progress READ progressValue CONSTANT)
    // The address of its picture, "" when it has none.
    Q_PROPERTY(QString poster READ posterText CONSTANT)

public:
    QString id;
    QString title;
    QString kind = QStringLiteral("PDF");
    std::optional<QString> courseId;
    std::optional<QString> courseTitle;
    std::optional<QString> subject;
    // How far through the item the student got.
    std::optional<double> progress;
    // When it was opened, as the ISO text gave it (not shifted to local time).
    QDateTime at;
    std::optional<QString> poster;

    QString courseIdText() const { return courseId.value_or(QString()); }
    QString courseTitleText() const { return courseTitle.value_or(QString()); }
    QString subjectText() const { return subject.value_or(QString()); }
    double progressValue() const { return progress.value_or(0); }
    QString posterText() const { return poster.value_or(QString()); }

    // Throws ModelReadException for a missing or non-text "id" and for a
    // value of the wrong type; a missing or unreadable "at" gives `now`.
    static RecentItem fromJson(const QJsonObject &json, const QDateTime &now = QDateTime::currentDateTime());
    // Keys "id", "title", "kind", "courseId", "courseTitle", "subject",
    // "progress", "poster", "at" in this order; absent values as null.
    QByteArray toJsonText() const;

    bool operator==(const RecentItem &) const = default;
};

// The study seconds per day, the recently opened items and the daily goal of
// one coaching, kept on this machine. Immutable by use: every change gives a
// new log.
struct StudyLog
{
    static constexpr int defaultGoal = 30;
    static constexpr int maxRecent = 12;
    static constexpr qint64 maxStudySeconds = 7200;
    static constexpr qint64 keptDays = 60;

    // Day key to seconds studied that day.
    QMap<QString, qint64> days;
    // Newest first, at most `maxRecent`.
    QList<RecentItem> recent;
    // Minutes per day; a stored value is taken as it is.
    int goal = defaultGoal;

    // "2024-03-07" for 7 March 2024: the year without leading zeros, then
    // month and day in two digits each, from the time's own calendar fields.
    static QString dayKey(const QDateTime &time);
    static QString dayKey(const QDate &date);

    // Consecutive days with at least a minute of study up to `now`; a today
    // still under a minute does not break it.
    int streak(const QDateTime &now) const;
    // Minutes studied on each of the seven days ending with `now`'s day,
    // oldest first.
    QList<int> week(const QDateTime &now) const;
    int minutesOn(const QDateTime &time) const;

    // The item put first; an older entry with its id goes, and at most
    // `maxRecent` items stay.
    StudyLog opened(const RecentItem &item) const;
    // `seconds` (clamped to 0..7200; under 5 changes nothing) added to the
    // day of `now`, and days before the one 60 days back dropped.
    StudyLog withStudy(qint64 seconds, const QDateTime &now) const;
    // The goal clamped to 10..240.
    StudyLog withGoal(int minutes) const;

    // Reads the stored form. An entry of the wrong kind (a day value that is
    // not a number, an item that cannot be read) is skipped on its own, so
    // one bad value never costs the rest of the log.
    static StudyLog fromJson(const QJsonObject &json, const QDateTime &now = QDateTime::currentDateTime());
    // "days", "recent", "goal" in this order.
    QByteArray toJsonText() const;

    bool operator==(const StudyLog &) const = default;
};

} // namespace qv
