#include "api/attendance_models.h"

#include "api/model_reading.h"

using namespace Qt::StringLiterals;

namespace qv {

AttendanceSummary AttendanceSummary::fromJson(const QJsonObject &json)
{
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
    AttendanceSummary sum;
    for (const AttendanceSummary &batch : batches) {
        sum.classes += batch.classes;
        sum.present += batch.present;
        sum.late += batch.late;
        sum.absent += batch.absent;
    }
    if (sum.classes != 0)
        sum.percent = roundHalfAway(double(sum.present + sum.late) * 100.0 / double(sum.classes));
    return sum;
}

MyAttendance MyAttendance::fromJson(const QJsonObject &json)
{
    return MyAttendance{read::recordList<AttendanceSummary>(json, u"batches"),
        read::recordList<AttendanceEntry>(json, u"recent")};
}

} // namespace qv
