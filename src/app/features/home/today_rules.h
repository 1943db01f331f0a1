#pragma once

#include "api/store_models.h"
#include "api/test_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace qv::today {

// At most this many tests stand under "Coming up".
constexpr int comingUpLimit = 4;

// The one test that needs attention now: the first with an attempt in
// progress, else the first that may start and closes within 24 hours
// (exactly 24 counts); none when neither exists.
std::optional<MyTest> focusTest(const QList<MyTest> &tests, const QDateTime &now);

// What comes up, at most four: the tests open now (may start, no attempt in
// progress) in the backend's order, then those whose window starts later,
// earliest first; never the focus test, never one in progress.
QList<MyTest> comingUp(const QList<MyTest> &tests, const std::optional<MyTest> &focus, const QDateTime &now);

enum class Greeting { Morning, Afternoon, Evening };
// Morning before 12:00, afternoon until 17:00, evening from then on.
Greeting greetingAt(const QTime &time);
QString greetingText(Greeting greeting, Language language);

// The part of a name before its first space (the whole name without one).
QString firstNameOf(const QString &name);

// The fee reminder of the Today tab.
struct FeeReminder
{
    // Something is overdue (the red form), else the next instalment is due
    // soon (the amber form).
    bool overdue = false;
    // The overdue amount, or what is left of the next instalment.
    double amount = 0;
    QString courseTitle;
    // The next instalment's due date (local midnight when it had no time).
    QDateTime due;
};

// Nothing without an unpaid instalment. With anything overdue, the overdue
// form. Otherwise the next instalment when its due date reads as a date and
// lies at most 7 whole days ahead (a date already past counts too).
std::optional<FeeReminder> feeReminder(const StudentAccount &account, const QDateTime &now);

// A live class's start: "Today, 5:30 PM" on the day of `now`, else
// "Wed, Mar 5, 5:30 PM" (Hindi in its own words and order).
QString liveWhen(const QDateTime &startsAt, const QDateTime &now, Language language);

} // namespace qv::today
