/*
 * Reads attendance counts and single class marks from JSON, and adds the batches up to one overall
 * summary. Each batch keeps the percent the server sent, while the total recounts its own from the
 * summed counts, because percents of batches with different numbers of classes cannot simply be
 * averaged.
 */
#include "api/attendance_models.h"

#include "api/checked_math.h"
#include "api/model_reading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

AttendanceSummary AttendanceSummary::fromJson(const QJsonObject &json)
{
    // Filled by position with five numbers of the same type, so a changed order would compile and
    // mix up the counts.
    return AttendanceSummary{read::count(json, u"classes"), read::count(json, u"present"),
        read::count(json, u"late"), read::count(json, u"absent"), read::count(json, u"percent")};
}

AttendanceEntry AttendanceEntry::fromJson(const QJsonObject &json)
{
    AttendanceEntry entry;
    entry.batchName = read::text(json, u"batchName");
    entry.date = read::text(json, u"date");
    entry.subject = read::optText(json, u"subject");
    entry.label = read::optText(json, u"label");
    entry.mark = read::text(json, u"mark", u"PRESENT"_s);
    return entry;
}

AttendanceSummary MyAttendance::total() const
{
    // Counts from the server are summed without wrapping and never below 0;
    // the share attended is a percent between 0 and 100.
    const auto add = [](qint64 sum, qint64 count) { return saturatingAdd(sum, std::max<qint64>(count, 0)); };
    AttendanceSummary sum;
    for (const AttendanceSummary &batch : batches) {
        sum.classes = add(sum.classes, batch.classes);
        sum.present = add(sum.present, batch.present);
        sum.late = add(sum.late, batch.late);
        sum.absent = add(sum.absent, batch.absent);
    }
    if (sum.classes != 0) {
        // Each count is converted before the addition, as two very large sums could overflow as
        // integers.
        const double attended = double(sum.present) + double(sum.late);
        // With 7 present and 1 late in 12 classes this is 66.67, so 67. Counts that exceed the
        // classes, such as 6 of 4, would give 150 and are held at 100.
        sum.percent = std::clamp<qint64>(roundHalfAway(attended * 100.0 / double(sum.classes)), 0, 100);
    }
    return sum;
}

MyAttendance MyAttendance::fromJson(const QJsonObject &json)
{
    return MyAttendance{read::recordList<AttendanceSummary>(json, u"batches"),
        read::recordList<AttendanceEntry>(json, u"recent")};
}

} // namespace qv
