#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qv {

// The local date of a day key; 1 January 1970 when unreadable. The same
// reading as dayOf().
QDate planDay(QStringView text);

enum class PlanKind { ClassDay, Test, Revision, Holiday };

// One day of a course's study plan.
struct PlanEntry
{
    QString id;
    // A day key.
    QString date;
    std::optional<qint64> dayNumber;
    QString topic;
    std::optional<QString> details;
    std::optional<QString> book;
    PlanKind kind = PlanKind::ClassDay;
    // The test a test day opens.
    std::optional<QString> testId;
    std::optional<QString> testTitle;
    std::optional<QString> note;
    bool done = false;

    QDate day() const;
    // Not done, not a holiday, and dated before the day of `dayKey`. Days
    // are compared as dates, so unpadded keys ("2024-5-1") order rightly.
    bool overdue(const QString &dayKey) const;

    static PlanEntry fromJson(const QJsonObject &json);
};

// A course's day-by-day study plan.
struct MyTimetable
{
    QString courseTitle;
    // The backend's present day as a day key.
    QString today;
    qint64 total = 0;
    qint64 doneCount = 0;
    QList<PlanEntry> entries;

    // The entries grouped by their date text, dates in order of first
    // appearance, entries in list order.
    QList<QPair<QString, QList<PlanEntry>>> byDay() const;

    static MyTimetable fromJson(const QJsonObject &json);
    // `today` stands in for the present local day when the answer has none.
    static MyTimetable fromJson(const QJsonObject &json, const QDate &today);
};

// Today's plan entry of one course.
struct TodayPlan
{
    QString courseId;
    QString courseTitle;
    QString entryId;
    QString topic;
    PlanKind kind = PlanKind::ClassDay;
    bool done = false;

    static TodayPlan fromJson(const QJsonObject &json);
};

} // namespace qv
