#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// Attendance in one batch (or of one course's classes).
struct AttendanceSummary
{
    qint64 classes = 0;
    qint64 present = 0;
    qint64 late = 0;
    qint64 absent = 0;
    // Whole percent as the server counted it.
    qint64 percent = 0;

    static AttendanceSummary fromJson(const QJsonObject &json);

    friend bool operator==(const AttendanceSummary &, const AttendanceSummary &) = default;
};

// One class day's mark.
struct AttendanceEntry
{
    QString batchName;
    QString date;
    std::optional<QString> subject;
    std::optional<QString> label;
    // "PRESENT" when the server gave none.
    QString mark;

    static AttendanceEntry fromJson(const QJsonObject &json);
};

// The student's attendance over all batches.
struct MyAttendance
{
    QList<AttendanceSummary> batches;
    QList<AttendanceEntry> recent;

    // The batches summed (a count below 0 counts as 0); the percent is
    // recounted as (present + late) of the classes, rounded halves away from
    // zero, kept within 0 to 100, 0 without classes.
    AttendanceSummary total() const;

    static MyAttendance fromJson(const QJsonObject &json);
};

} // namespace qv
