#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One cell of the attendance calendar: a blank before day 1, or a day.
struct AttendanceDayCell
{
    Q_GADGET
    QML_VALUE_TYPE(attendanceDayCell)
    // 0 for a blank cell.
    Q_PROPERTY(int day MEMBER day CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor number MEMBER number CONSTANT)
    // Bold: the day has a mark, also one without a fill.
    Q_PROPERTY(bool marked MEMBER marked CONSTANT)
    Q_PROPERTY(bool today MEMBER today CONSTANT)

public:
    int day = 0;
    QColor fill;
    QColor number;
    bool marked = false;
    bool today = false;

    bool operator==(const AttendanceDayCell &) const = default;
};

// One recent class.
struct AttendanceClassRow
{
    Q_GADGET
    QML_VALUE_TYPE(attendanceClassRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString batchName MEMBER batchName CONSTANT)
    // Whether `date` holds the class's day, at local midnight (else the row
    // shows `icon`).
    Q_PROPERTY(bool dated MEMBER dated CONSTANT)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)
    Q_PROPERTY(QString markLabel MEMBER markLabel CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

public:
    QString title;
    QString batchName;
    bool dated = false;
    QDateTime date;
    QString markLabel;
    QColor color;
    QString icon;

    bool operator==(const AttendanceClassRow &) const = default;
};

// One instalment of the fee schedule.
struct FeesInstalmentRow
{
    Q_GADGET
    QML_VALUE_TYPE(feesInstalmentRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString due MEMBER due CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

public:
    QString title;
    QString due;
    QString amount;
    QString statusLabel;
    QColor color;
    QString icon;

    bool operator==(const FeesInstalmentRow &) const = default;
};

// One payment.
struct FeesPaymentRow
{
    Q_GADGET
    QML_VALUE_TYPE(feesPaymentRow)
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString details MEMBER details CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    // A receipt can be downloaded.
    Q_PROPERTY(bool hasReceipt MEMBER hasReceipt CONSTANT)

public:
    QString entryId;
    QString title;
    QString details;
    QString amount;
    bool hasReceipt = false;

    bool operator==(const FeesPaymentRow &) const = default;
};

} // namespace qv
