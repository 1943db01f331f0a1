/*
 * Works out what the home tab shows purely from its arguments: lists of tests, an account, a name
 * and a moment given by the caller. It keeps no state and reads no clock. The test picked for
 * attention is meant to be handed on to the list of coming tests, which leaves it out. Due dates
 * are parsed from text before the fee reminder measures how far off they are.
 */
#include "features/home/today_rules.h"

#include "session/sign_in.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace qv::today {

namespace {

bool openNow(const MyTest &test)
{
    return !test.inProgressAttemptId && test.canStart;
}

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// A due date as the backend writes it: a date, or a date and time.
std::optional<QDateTime> dueDateOf(const QString &text)
{
    // A date and time first: a date alone would also read the date part of
    // one.
    if (const std::optional<Moment> moment = parseIsoMoment(text.trimmed()))
        return toDateTime(*moment).toLocalTime();
    // A plain date such as 2025-03-05 becomes local midnight at the start of that day.
    const QDate day = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (day.isValid())
        return QDateTime(day, QTime(0, 0));
    return std::nullopt;
}

} // namespace

std::optional<MyTest> focusTest(const QList<MyTest> &tests, const QDateTime &now)
{
    const auto inProgress = std::find_if(
        tests.cbegin(), tests.cend(), [](const MyTest &test) { return test.inProgressAttemptId; });
    if (inProgress != tests.cend())
        return *inProgress;
    // Reached only when no attempt is in progress; the first match in list order wins, not the one
    // closing soonest.
    const auto closing = std::find_if(tests.cbegin(), tests.cend(),
        [&now](const MyTest &test) { return openNow(test) && test.closingSoon(now); });
    if (closing != tests.cend())
        return *closing;
    return std::nullopt;
}

QList<MyTest> comingUp(const QList<MyTest> &tests, const std::optional<MyTest> &focus, const QDateTime &now)
{
    const auto isFocus = [&focus](const MyTest &test) { return focus && focus->testId == test.testId; };
    QList<MyTest> open;
    for (const MyTest &test : tests) {
        if (openNow(test) && !isFocus(test))
            open.append(test);
    }
    QList<MyTest> upcoming;
    for (const MyTest &test : tests) {
        // A test can be open and still have a window start ahead of now; this check keeps it from
        // appearing in both groups.
        const bool listed = std::any_of(
            open.cbegin(), open.cend(), [&test](const MyTest &other) { return other.testId == test.testId; });
        if (test.windowStartAt && *test.windowStartAt > now && !listed && !isFocus(test)
            && !test.inProgressAttemptId)
            upcoming.append(test);
    }
    // Only tests with a window start were let in above, so the dereferences hold. The stable sort
    // keeps list order for equal starts.
    std::stable_sort(upcoming.begin(), upcoming.end(),
        [](const MyTest &a, const MyTest &b) { return *a.windowStartAt < *b.windowStartAt; });
    // Open tests take the places first: with three open and three upcoming, the result is the
    // three open ones and the earliest upcoming one.
    return (open + upcoming).mid(0, comingUpLimit);
}

Greeting greetingAt(const QTime &time)
{
    if (time.hour() < 12)
        return Greeting::Morning;
    if (time.hour() < 17)
        return Greeting::Afternoon;
    return Greeting::Evening;
}

QString greetingText(Greeting greeting, Language language)
{
    switch (greeting) {
    case Greeting::Morning:
        return textIn(language, "qv::Today", QT_TRANSLATE_NOOP("qv::Today", "Good morning"));
    case Greeting::Afternoon:
        return textIn(language, "qv::Today", QT_TRANSLATE_NOOP("qv::Today", "Good afternoon"));
    case Greeting::Evening:
        break;
    }
    return textIn(language, "qv::Today", QT_TRANSLATE_NOOP("qv::Today", "Good evening"));
}

QString firstNameOf(const QString &name)
{
    return name.section(QLatin1Char(' '), 0, 0);
}

std::optional<FeeReminder> feeReminder(const StudentAccount &account, const QDateTime &now)
{
    const std::optional<Instalment> next = account.nextDue();
    if (!next)
        return std::nullopt;
    const std::optional<QDateTime> due = dueDateOf(next->dueDate);
    // The overdue form needs no readable due date: an unreadable one leaves `due` null, while the
    // amber form below gives up without it.
    if (account.overdue > 0)
        return FeeReminder{true, account.overdue, next->courseTitle, due.value_or(QDateTime())};
    if (!due)
        return std::nullopt;
    // Whole days ahead, cut toward zero: 7 days and 20 hours is 7.
    const qint64 daysAhead = now.secsTo(*due) / (24 * 60 * 60);
    // A past date gives zero or a negative count and passes; exactly 8 days ahead gives 8 and
    // shows nothing.
    if (daysAhead > 7)
        return std::nullopt;
    // Part payments count: 5000 with 2000 paid leaves 3000.
    return FeeReminder{false, next->amount - next->paid, next->courseTitle, *due};
}

QString liveWhen(const QDateTime &startsAt, const QDateTime &now, Language language)
{
    const QLocale locale = localeFor(language);
    const QDateTime local = startsAt.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    // Both moments are turned to local time before their dates are compared, so "Today" follows
    // the device's day and not the UTC one.
    if (local.date() == now.toLocalTime().date())
        return textIn(language, "qv::Today", QT_TRANSLATE_NOOP("qv::Today", "Today, %1")).arg(time);
    const QString day = locale.toString(local.date(),
        language == Language::Hindi ? QStringLiteral("ddd, d MMM") : QStringLiteral("ddd, MMM d"));
    return day + QStringLiteral(", ") + time;
}

} // namespace qv::today
