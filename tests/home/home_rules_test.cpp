/*
 * Checks the decisions behind the home screen, the Today tab and the desktop sidebar without
 * opening a window. Small builders make tests, consents and a fee account around one fixed time,
 * and the rules get that time as an argument, so results don't depend on the day of the run. Most
 * tests walk a table of cases and print the case's name or input on failure. The consent and
 * sidebar tests instead drive one object through a sequence, where each step relies on the state
 * left by the one before.
 */
#include "desktop/desk_place.h"
#include "desktop/desk_sidebar_state.h"
#include "features/home/home_rules.h"
#include "features/home/today_rules.h"
#include "session/dismissed_policies.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A Wednesday, 10:00 local time. The weekday and clock texts expected below follow from it, such
// as "Fri, Mar 7" for two days later, so moving it means reworking those.
const QDateTime now(QDate(2025, 3, 5), QTime(10, 0));

// The end comes before the start in the arguments, so an upcoming test passes `{}` for the end:
// `test(id, false, {}, 48 * hour)` starts on Friday at 10:00 and has no end.
MyTest test(const QString &id, bool canStart, std::optional<qint64> endsInSeconds = std::nullopt,
    std::optional<qint64> startsInSeconds = std::nullopt, bool inProgress = false)
{
    MyTest result;
    result.testId = id;
    result.title = id;
    result.canStart = canStart;
    // Asks whether an offset was given, not whether it is nonzero. A negative one gives a window
    // already over: -3600 ends it at 09:00.
    if (endsInSeconds)
        result.windowEndAt = now.addSecs(*endsInSeconds);
    if (startsInSeconds)
        result.windowStartAt = now.addSecs(*startsInSeconds);
    // An attempt id is what marks a test as in progress; the flag itself is not stored.
    if (inProgress)
        result.inProgressAttemptId = u"attempt-"_s + id;
    return result;
}

// Keeps the order of the list, so comparing the ids checks the sorting as well as the choice.
QStringList ids(const QList<MyTest> &tests)
{
    QStringList result;
    for (const MyTest &item : tests)
        result.append(item.testId);
    return result;
}

// The id and revision together make the key under which a policy is put off, so tests of putting
// off pass the revision themselves.
MyConsent consent(
    const QString &id, const QString &kind, const QString &status, bool mandatory, qint64 revision = 1)
{
    MyConsent result;
    result.id = id;
    result.kind = kind;
    result.status = status;
    result.mandatory = mandatory;
    result.revision = revision;
    return result;
}

// The settled instalment stands first and has the earlier date, so a rule that simply took the
// first row would fail on title and amount. Only the status of the second one varies.
StudentAccount account(double overdue, const QString &dueDate, const QString &status = u"DUE"_s)
{
    StudentAccount result;
    result.overdue = overdue;
    Instalment paid;
    paid.status = u"PAID"_s;
    paid.dueDate = u"2025-01-01"_s;
    Instalment next;
    next.courseTitle = u"JEE 2026"_s;
    next.dueDate = dueDate;
    // Leaves 12000 - 2000 = 10000 to pay, the amount expected when nothing is overdue.
    next.amount = 12000;
    next.paid = 2000;
    next.status = status;
    result.instalments = {paid, next};
    return result;
}

} // namespace

TEST(HomeRules, TabNumbersFromOutsideAreClamped)
{
    // Valid tabs are 0 to 4. Both ends and their nearest outsider above are here: 4 stays, 5
    // becomes 4.
    const QList<std::pair<int, int>> cases{{3, 3}, {9, 4}, {-2, 0}, {0, 0}, {4, 4}, {5, 4}};
    for (const auto &[given, shown] : cases)
        EXPECT_EQ(home::clampTab(given), shown) << given;
}

TEST(HomeRules, TheConsentGateTakesABlockingConsentFirstAndPutOffTermsOncePerRevision)
{
    DismissedPolicies dismissed;
    QSignalSpy changes(&dismissed, &DismissedPolicies::changed);
    const MyConsent terms = consent(u"t"_s, u"TERMS"_s, u"PENDING"_s, false, 3);
    const MyConsent mandatoryTerms = consent(u"m"_s, u"TERMS"_s, u"PENDING"_s, true);
    const MyConsent accepted = consent(u"a"_s, u"CUSTOM"_s, u"ACCEPTED"_s, true);
    const MyConsent optional = consent(u"o"_s, u"CUSTOM"_s, u"PENDING"_s, false);

    // A mandatory consent holds the app without "Not now", TERMS or not, even
    // behind a pending policy.
    std::optional<home::ConsentGateChoice> gate
        = home::consentGate({terms, mandatoryTerms}, dismissed.keys());
    // An assertion that ends the test, because the next lines dereference the optional.
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->consent.id, u"m"_s);
    EXPECT_FALSE(gate->canPutOff);

    // A pending policy may be put off, once per revision.
    gate = home::consentGate({accepted, optional, terms}, dismissed.keys());
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->consent.id, u"t"_s);
    EXPECT_TRUE(gate->canPutOff);
    dismissed.dismiss(terms);
    // Putting off the same revision again must not signal a change, hence a single signal for two
    // calls.
    dismissed.dismiss(terms);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(dismissed.keys(), QSet<QString>{u"t:3"_s});
    // With `t:3` put off nothing is left to ask: the mandatory consent is accepted, and the
    // optional one is pending but is neither mandatory nor TERMS.
    EXPECT_FALSE(home::consentGate({accepted, optional, terms}, dismissed.keys()));
    // Same id, next revision: its key would be `t:4`, which the stored `t:3` does not cover.
    MyConsent revised = terms;
    revised.revision = 4;
    gate = home::consentGate({revised}, dismissed.keys());
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->canPutOff);

    // Other pending consents and answered policies hold nothing.
    EXPECT_FALSE(home::consentGate({optional, consent(u"d"_s, u"TERMS"_s, u"DECLINED"_s, false)}, {}));
}

TEST(TodayRules, FocusAndComingUp)
{
    const qint64 hour = 3600;
    struct Case
    {
        const char *what;
        QList<MyTest> tests;
        QString focus;
        QStringList comingUp;
    };
    // The focus is a startable test that is in progress or closes within 24 hours, 86400 seconds
    // included. The list puts open tests before upcoming ones and stops at four, so o5, u1 and u2
    // drop out. A test that can't start and has no start time, like "locked", appears in neither.
    const QList<Case> cases{
        {"in progress first; the closing one is open now",
            {test(u"closing"_s, true, 3 * hour), test(u"started"_s, true, 30 * hour, {}, true)}, u"started"_s,
            {u"closing"_s}},
        {"exactly 24 h counts", {test(u"a"_s, true, 24 * hour)}, u"a"_s, {}},
        {"24 h and a second does not", {test(u"a"_s, true, 24 * hour + 1)}, {}, {u"a"_s}},
        {"a closed test is listed, never the focus", {test(u"gone"_s, true, -hour)}, {}, {u"gone"_s}},
        {"a test that may not start is no focus", {test(u"locked"_s, false, hour)}, {}, {}},
        {"five open and two upcoming list the first four open",
            {test(u"o1"_s, true), test(u"o2"_s, true), test(u"o3"_s, true), test(u"o4"_s, true),
                test(u"o5"_s, true), test(u"u1"_s, false, {}, 48 * hour),
                test(u"u2"_s, false, {}, 24 * hour)},
            {}, {u"o1"_s, u"o2"_s, u"o3"_s, u"o4"_s}},
        {"upcoming by start, Wednesday before Friday",
            {test(u"friday"_s, false, {}, 48 * hour), test(u"wednesday"_s, false, {}, 1)}, {},
            {u"wednesday"_s, u"friday"_s}},
        {"other tests in progress are not listed",
            {test(u"p1"_s, true, {}, {}, true), test(u"p2"_s, true, {}, 2 * hour, true)}, u"p1"_s, {}},
        {"no tests", {}, {}, {}},
    };
    for (const Case &c : cases) {
        // The focus found here is handed on to `comingUp`, which leaves it out of the list; the
        // two results have to come from the same tests and time.
        const std::optional<MyTest> focus = today::focusTest(c.tests, now);
        // No focus is written as an empty id in the table.
        EXPECT_EQ(focus ? focus->testId : QString(), c.focus) << c.what;
        EXPECT_EQ(ids(today::comingUp(c.tests, focus, now)), c.comingUp) << c.what;
    }
}

TEST(TodayRules, GreetingByHourAndFirstName)
{
    // Each pair of neighbours sits on a boundary: the afternoon starts at 12:00 sharp and the
    // evening at 17:00 sharp.
    const QList<std::pair<QTime, today::Greeting>> cases{
        {QTime(0, 0), today::Greeting::Morning},
        {QTime(11, 59), today::Greeting::Morning},
        {QTime(12, 0), today::Greeting::Afternoon},
        {QTime(16, 59), today::Greeting::Afternoon},
        {QTime(17, 0), today::Greeting::Evening},
        {QTime(23, 59), today::Greeting::Evening},
    };
    for (const auto &[time, greeting] : cases)
        EXPECT_EQ(today::greetingAt(time), greeting) << time.toString().toStdString();

    // Has to come before the Hindi lookups, which read these texts.
    qvtest::installHindiTexts();
    EXPECT_EQ(today::greetingText(today::Greeting::Morning, Language::English), u"Good morning"_s);
    EXPECT_EQ(today::greetingText(today::Greeting::Afternoon, Language::Hindi), u"नमस्कार"_s);
    EXPECT_EQ(today::greetingText(today::Greeting::Evening, Language::Hindi), u"शुभ संध्या"_s);

    EXPECT_EQ(today::firstNameOf(u"Asha Rani Verma"_s), u"Asha"_s);
    EXPECT_EQ(today::firstNameOf(u"Asha"_s), u"Asha"_s);
    EXPECT_EQ(today::firstNameOf(QString()), QString());
}

TEST(TodayRules, TheFeeDecision)
{
    struct Case
    {
        const char *what;
        StudentAccount account;
        bool shown;
        bool overdue = false;
        double amount = 0;
    };
    // The day of `now` at midnight plus n days: at 10:00, 8 days ahead is
    // 7 days and 14 hours away.
    const auto day = [](int days) { return now.date().addDays(days).toString(Qt::ISODate); };
    // The limit falls below 8 full days: 7 days and 14 hours is shown, exactly 8 days is not. An
    // overdue sum is shown whatever the date says, but not when no unpaid instalment is left.
    // Amounts are the overdue 1500 or the 10000 still open.
    const QList<Case> cases{
        {"overdue wins over a far due date", account(1500, day(30)), true, true, 1500},
        {"overdue with an unreadable date", account(1500, u"soon"_s), true, true, 1500},
        {"due in 7 days and 14 hours", account(0, day(8)), true, false, 10000},
        {"due in 7 days", account(0, day(7)), true, false, 10000},
        {"due in 8 days and 14 hours", account(0, day(9)), false},
        {"a date and time 8 days away", account(0, now.addDays(8).toString(Qt::ISODate)), false},
        {"a past date with nothing overdue", account(0, day(-3)), true, false, 10000},
        {"an unreadable date", account(0, u"next week"_s), false},
        {"everything paid", account(1500, day(1), u"PAID"_s), false},
    };
    for (const Case &c : cases) {
        const std::optional<today::FeeReminder> fee = today::feeReminder(c.account, now);
        // Ends the test on a mismatch; cases without a reminder then skip the field checks, so
        // their `overdue` and `amount` defaults are never compared.
        ASSERT_EQ(fee.has_value(), c.shown) << c.what;
        if (!fee)
            continue;
        EXPECT_EQ(fee->overdue, c.overdue) << c.what;
        EXPECT_EQ(fee->amount, c.amount) << c.what;
        EXPECT_EQ(fee->courseTitle, u"JEE 2026"_s) << c.what;
    }
}

TEST(TodayRules, LiveWhen)
{
    qvtest::installHindiTexts();
    // 19800 seconds, or 5 hours 30 minutes, after 10:00 is 15:30 on the same day.
    const QDateTime later = now.addSecs(5 * 3600 + 1800);
    EXPECT_EQ(today::liveWhen(later, now, Language::English), u"Today, 3:30 PM"_s);
    // Only the day word is pinned down for Hindi; the form of the time after it is left open.
    EXPECT_TRUE(today::liveWhen(later, now, Language::Hindi).startsWith(u"आज, "_s));
    EXPECT_EQ(today::liveWhen(now.addDays(2), now, Language::English), u"Fri, Mar 7, 10:00 AM"_s);
}

TEST(DeskPlace, PlacesOfLocations)
{
    // A course without a further segment means its subjects. Subject and material pages take their
    // course from the query, and a material without one still names its section. Segments are
    // decoded after the path is split, so `a%2Fb` is one course id, `a/b`, not two segments.
    const QList<std::pair<std::optional<QString>, DeskPlace>> cases{
        {u"/course/C"_s, {u"C"_s, u"subjects"_s}},
        {u"/course/C/tests"_s, {u"C"_s, u"tests"_s}},
        {u"/course/C/timetable"_s, {u"C"_s, u"timetable"_s}},
        {u"/subject/S?course=C"_s, {u"C"_s, u"subjects"_s}},
        {u"/material/M?course=C"_s, {u"C"_s, u"material:M"_s}},
        {u"/material/M"_s, {std::nullopt, u"material:M"_s}},
        {u"/course/c%201/tests?x=1"_s, {u"c 1"_s, u"tests"_s}},
        {u"/course/a%2Fb"_s, {u"a/b"_s, u"subjects"_s}},
        {u"/"_s, {}},
        {u"/chats"_s, {}},
        {u"/course"_s, {}},
        {u"/?tab=2"_s, {}},
        {std::nullopt, {}},
    };
    for (const auto &[location, place] : cases)
        EXPECT_EQ(deskPlace(location), place) << location.value_or(u"none"_s).toStdString();
}

TEST(DeskSidebarState, TheOpenTreeIsChosenOnceAndFollowsNewPagesOfListedCourses)
{
    DeskSidebarState state;
    const QStringList courses{u"A"_s, u"B"_s};

    // Without courses nothing is chosen.
    bool home = false;
    // The flag belongs to one page and is set by the call. An empty list leaves it false, so the
    // same page can still choose once its courses arrive.
    state.choose({}, std::nullopt, home);
    EXPECT_FALSE(state.openCourse());
    EXPECT_FALSE(home);

    // The first sidebar with courses, on "/", opens the first course.
    state.choose(courses, std::nullopt, home);
    EXPECT_EQ(state.openCourse(), u"A"_s);
    EXPECT_TRUE(home);

    // A later page of B opens B once; its later builds leave the tree alone.
    bool courseB = false;
    state.choose(courses, u"B"_s, courseB);
    EXPECT_EQ(state.openCourse(), u"B"_s);
    // Closing the open tree leaves an empty id, which differs from no value: none chosen yet, as
    // at the start of this test.
    state.toggleCourse(u"B"_s);
    EXPECT_EQ(state.openCourse(), u""_s);
    // `courseB` is already true, so this rebuild may not reopen the tree the student just closed.
    state.choose(courses, u"B"_s, courseB);
    EXPECT_EQ(state.openCourse(), u""_s);
    state.toggleCourse(u"B"_s);
    EXPECT_EQ(state.openCourse(), u"B"_s);

    // Going back to the home page changes nothing; a page of a course not in
    // the list leaves the tree as it was.
    state.choose(courses, std::nullopt, home);
    bool unknown = false;
    state.choose(courses, u"X"_s, unknown);
    EXPECT_EQ(state.openCourse(), u"B"_s);
    // The page has used up its one choice even though its course was not found.
    EXPECT_TRUE(unknown);

    // A first page naming a course not in the list opens the first course.
    DeskSidebarState fresh;
    bool first = false;
    fresh.choose(courses, u"X"_s, first);
    // Unlike `state` above, this one has no tree chosen yet, so it falls back to the first course
    // instead of staying as it was.
    EXPECT_EQ(fresh.openCourse(), u"A"_s);

    // Created only now, so the changes made above are not counted; setting the same value twice
    // signals once.
    QSignalSpy changes(&state, &DeskSidebarState::changed);
    state.setCollapsed(true);
    state.setCollapsed(true);
    EXPECT_TRUE(state.collapsed());
    EXPECT_EQ(changes.size(), 1);
}
