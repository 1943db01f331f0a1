/*
 * Reads study plans from JSON, for a whole course or just today's entry, and answers date
 * questions about them. Day keys stay stored as text and are turned into dates through planDay
 * when entries are compared, while grouping works on the text itself. Both record types get their
 * kind from the same mapping.
 */
#include "api/timetable_models.h"

#include "api/model_reading.h"
#include "api/streak_models.h"

#include <QHash>

namespace qv {

namespace {

// ClassDay has no text of its own in the table; it is the fallback handed to the reader.
PlanKind planKindOf(const QJsonObject &json)
{
    return read::exactEnum(json, u"kind",
        {{u"TEST", PlanKind::Test}, {u"REVISION", PlanKind::Revision}, {u"HOLIDAY", PlanKind::Holiday}},
        PlanKind::ClassDay);
}

} // namespace

QDate planDay(QStringView text)
{
    return dayOf(text);
}

QDate PlanEntry::day() const
{
    return planDay(date);
}

bool PlanEntry::overdue(const QString &dayKey) const
{
    // An entry dated on the day of dayKey is not overdue yet: with dayKey 2024-05-02, an open
    // entry of 2024-05-01 is, one of 2024-05-02 is not.
    return !done && kind != PlanKind::Holiday && day() < planDay(dayKey);
}

PlanEntry PlanEntry::fromJson(const QJsonObject &json)
{
    PlanEntry entry;
    entry.id = read::requiredText(json, u"id");
    entry.date = read::requiredText(json, u"date");
    entry.dayNumber = read::optCount(json, u"dayNumber");
    entry.topic = read::text(json, u"topic");
    entry.details = read::optText(json, u"details");
    entry.book = read::optText(json, u"book");
    entry.kind = planKindOf(json);
    entry.testId = read::optText(json, u"testId");
    entry.testTitle = read::optText(json, u"testTitle");
    entry.note = read::optText(json, u"note");
    entry.done = read::flag(json, u"done");
    return entry;
}

// Groups by exact text, so "2024-5-1" and "2024-05-01" would form two groups although day() may
// read them alike.
QList<QPair<QString, QList<PlanEntry>>> MyTimetable::byDay() const
{
    QList<QPair<QString, QList<PlanEntry>>> days;
    // Where each date's group sits, so that every entry finds it in one step.
    QHash<QString, qsizetype> positions;
    // Enough for the extreme case of a different date in every entry.
    positions.reserve(entries.size());
    for (const PlanEntry &entry : entries) {
        const auto found = positions.constFind(entry.date);
        if (found == positions.constEnd()) {
            // Must come before the append: the size at this point is the index the new group is
            // about to get. Indexes are stored, not pointers, because appending may move the
            // groups in memory.
            positions.insert(entry.date, days.size());
            days.append({entry.date, {entry}});
        } else {
            days[*found].second.append(entry);
        }
    }
    return days;
}

MyTimetable MyTimetable::fromJson(const QJsonObject &json)
{
    // Separates the clock from the reading; the overload below gives the same result for the same
    // input and date.
    return fromJson(json, QDate::currentDate());
}

MyTimetable MyTimetable::fromJson(const QJsonObject &json, const QDate &today)
{
    read::requiredText(json, u"courseId");
    MyTimetable timetable;
    timetable.courseTitle = read::text(json, u"courseTitle");
    // Compare against this day rather than the device's date, since the backend's day takes
    // precedence when it is sent.
    timetable.today = read::optText(json, u"today").value_or(dayKey(today));
    // Both numbers are taken from the answer, not counted from the entries.
    timetable.total = read::count(json, u"total");
    timetable.doneCount = read::count(json, u"doneCount");
    timetable.entries = read::strictRecordList<PlanEntry>(json, u"entries");
    return timetable;
}

TodayPlan TodayPlan::fromJson(const QJsonObject &json)
{
    TodayPlan plan;
    plan.courseId = read::requiredText(json, u"courseId");
    plan.courseTitle = read::text(json, u"courseTitle");
    plan.entryId = read::requiredText(json, u"entryId");
    plan.topic = read::text(json, u"topic");
    plan.kind = planKindOf(json);
    plan.done = read::flag(json, u"done");
    return plan;
}

} // namespace qv
