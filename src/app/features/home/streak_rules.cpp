#include "features/home/home_cards_rules.h"

#include "api/model_reading.h"
#include "features/home/today_rules.h"

#include <QLocale>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace qv::home {

namespace {

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool startable(const MyTest &test)
{
    return !test.inProgressAttemptId && test.canStart;
}

} // namespace

StreakNow streakNow(const std::optional<MyStreak> &server, const StudyLog &log, const QDateTime &now,
    const std::pair<QString, qint64> &studyToday)
{
    MyStreak streak;
    if (server) {
        streak = *server;
    } else {
        LocalStudy local;
        local.todayMinutes = log.minutesOn(now);
        local.current = log.streak(now);
        local.goalMinutes = log.goal;
        for (const int minutes : log.week(now))
            local.week.append(minutes);
        streak = MyStreak::local(local, now);
    }
    const StreakToday shown = streak.shown(studyToday.first, studyToday.second);
    return {std::move(streak), shown};
}

StreakHintLine streakHint(const StreakNow &now)
{
    const qint64 left = std::max<qint64>(0, now.shown.goalMinutes - now.shown.minutes);
    if (now.shown.done)
        return {StreakHint::GoalMet, left};
    if (now.streak.isLocal)
        return {StreakHint::LocalMore, left};
    if (now.shown.current < 1)
        return {StreakHint::StartStreak, left};
    return {StreakHint::KeepStreak, left};
}

FreezeLine freezeLine(const StreakNow &now)
{
    if (now.streak.isLocal || now.shown.current == 0 || now.shown.done)
        return FreezeLine::None;
    return now.streak.freezeAvailable ? FreezeLine::Ready : FreezeLine::Used;
}

double streakShare(const StreakToday &shown)
{
    if (shown.goalMinutes <= 0)
        return 0;
    return std::clamp(double(shown.minutes) / double(shown.goalMinutes), 0.0, 1.0);
}

QList<StripDay> streakStrip(const MyStreak &streak, bool todayDone)
{
    QList<StripDay> days;
    const qsizetype first = std::max<qsizetype>(0, streak.days.size() - 7);
    for (qsizetype i = first; i < streak.days.size(); ++i) {
        const StreakDay &day = streak.days[i];
        const bool isToday = day.day == streak.today;
        StreakDayState state = day.state;
        if (isToday)
            state = todayDone ? StreakDayState::Done : StreakDayState::Today;
        days.append({day.day, state, isToday});
    }
    return days;
}

QString dayStateName(StreakDayState state)
{
    switch (state) {
    case StreakDayState::None:
        return QStringLiteral("none");
    case StreakDayState::Done:
        return QStringLiteral("done");
    case StreakDayState::Frozen:
        return QStringLiteral("frozen");
    case StreakDayState::Missed:
        return QStringLiteral("missed");
    case StreakDayState::Today:
        break;
    }
    return QStringLiteral("today");
}

QString milestonesKey(const QString &coachingCode)
{
    return QStringLiteral("qv.student.milestones.") + coachingCode;
}

QList<qint64> seenMilestones(const std::optional<QString> &stored)
{
    QList<qint64> seen;
    if (!stored)
        return seen;
    for (const QString &part : stored->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 days = part.trimmed().toLongLong(&ok);
        if (ok && !seen.contains(days))
            seen.append(days);
    }
    return seen;
}

MilestoneCheck checkMilestones(const MyStreak &streak, const std::optional<QString> &stored)
{
    if (streak.isLocal || streak.milestones.isEmpty())
        return {};
    const QList<qint64> seen = seenMilestones(stored);
    QList<StreakMilestone> fresh;
    for (const StreakMilestone &milestone : streak.milestones) {
        if (!seen.contains(milestone.days))
            fresh.append(milestone);
    }
    if (fresh.isEmpty())
        return {};
    QList<qint64> all = seen;
    for (const StreakMilestone &milestone : streak.milestones) {
        if (!all.contains(milestone.days))
            all.append(milestone.days);
    }
    QStringList parts;
    for (const qint64 days : all)
        parts.append(QString::number(days));
    MilestoneCheck check;
    check.store = parts.join(QLatin1Char(','));

    const QDate today = dayOf(streak.today);
    std::optional<qint64> largest;
    for (const StreakMilestone &milestone : fresh) {
        QDate reached = dayOf(milestone.reachedOn);
        if (!reached.isValid())
            reached = QDate(1970, 1, 1);
        if (reached.daysTo(today) < 3 && (!largest || milestone.days > *largest))
            largest = milestone.days;
    }
    check.celebrate = largest;
    return check;
}

QList<StreakBadge> streakBadges(const MyStreak &streak, qint64 current)
{
    QMap<qint64, StreakMilestone> reached;
    for (const StreakMilestone &milestone : streak.milestones)
        reached.insert(milestone.days, milestone);
    QList<qint64> counts{7, 30, 100};
    for (const qint64 days : reached.keys()) {
        if (!counts.contains(days))
            counts.append(days);
    }
    std::sort(counts.begin(), counts.end());
    std::optional<qint64> next = streak.nextMilestone;
    if (!next) {
        for (const qint64 days : counts) {
            if (!reached.contains(days)) {
                next = days;
                break;
            }
        }
    }
    QList<StreakBadge> badges;
    for (const qint64 days : counts) {
        StreakBadge badge;
        badge.days = days;
        badge.earned = reached.contains(days);
        if (badge.earned) {
            badge.note = BadgeNote::Reached;
            badge.reachedOn = dayOf(reached.value(days).reachedOn);
        } else if (next && *next == days) {
            badge.note = BadgeNote::ToGo;
            badge.toGo = std::clamp<qint64>(days - current, 1, std::max<qint64>(1, days));
        }
        badges.append(badge);
    }
    return badges;
}

QString liveCountdown(qint64 milliseconds)
{
    const qint64 s = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    const qint64 sec = s % 60;
    if (h == 0)
        return twoDigits(m) + QLatin1Char(':') + twoDigits(sec);
    return QString::number(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(sec);
}

LiveDay liveDay(const QDateTime &startsAt, const QDateTime &now)
{
    const qint64 days = now.toLocalTime().date().daysTo(startsAt.toLocalTime().date());
    if (days < 1)
        return LiveDay::Today;
    if (days == 1)
        return LiveDay::Tomorrow;
    return LiveDay::Later;
}

QString liveHeroWhen(const QDateTime &startsAt, const QDateTime &now, Language language)
{
    const QLocale locale = localeFor(language);
    const QDateTime local = startsAt.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    switch (liveDay(startsAt, now)) {
    case LiveDay::Today:
        return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live at %1")).arg(time);
    case LiveDay::Tomorrow:
        return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live tomorrow at %1"))
            .arg(time);
    case LiveDay::Later:
        break;
    }
    const QString date = locale.toString(local.date(),
        language == Language::Hindi ? QStringLiteral("ddd, d MMM") : QStringLiteral("ddd, MMM d"));
    return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live on %1 at %2"))
        .arg(date, time);
}

LiveRefresh liveRefresh(const QList<MyLiveClass> &classes, const QDateTime &now)
{
    if (classes.isEmpty())
        return {};
    const MyLiveClass &first = classes.first();
    if (first.onAir())
        return {LiveRefresh::Kind::Every, 60 * 1000, false};
    const qint64 wait = now.msecsTo(first.startsAt);
    if (!first.startsAt.isValid() || wait <= 0)
        return {LiveRefresh::Kind::Every, 20 * 1000, false};
    if (wait > longestLiveWait)
        return {LiveRefresh::Kind::Once, longestLiveWait, true};
    return {LiveRefresh::Kind::Once, wait, false};
}

QString examWhen(qint64 daysLeft, Language language)
{
    if (daysLeft < 1)
        return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "Today"));
    if (daysLeft == 1)
        return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "Tomorrow"));
    return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "%1 days left")).arg(daysLeft);
}

bool examSoon(qint64 daysLeft)
{
    return daysLeft < 2;
}

qint64 examDaysShown(qint64 daysLeft)
{
    return std::max<qint64>(0, daysLeft);
}

QString examWhenWords(qint64 daysLeft, Language language)
{
    QString text = examWhen(daysLeft, language);
    const QString digits = QString::number(examDaysShown(daysLeft));
    const qsizetype at = text.indexOf(digits);
    if (at >= 0)
        text.remove(at, digits.size());
    return text.trimmed();
}

bool examLinkOpens(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QStringList feedbackCriteria(const QStringList &criteria)
{
    QStringList ordered;
    for (const QString &code : criteria) {
        if (code != QLatin1String("OVERALL") && !ordered.contains(code))
            ordered.append(code);
    }
    if (criteria.contains(QStringLiteral("OVERALL")))
        ordered.append(QStringLiteral("OVERALL"));
    return ordered;
}

QString feedbackLabel(const QString &code, Language language)
{
    if (code == QLatin1String("CLEAR"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Explains clearly"));
    if (code == QLatin1String("DOUBTS"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Answers doubts"));
    if (code == QLatin1String("PUNCTUAL"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Punctual"));
    return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Overall"));
}

std::optional<QString> feedbackComment(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

int nextBannerPage(int current, int count)
{
    if (count <= 0)
        return 0;
    return (current + 1) % count;
}

int deskSideWidth(double available)
{
    return available >= 1100 ? 340 : 300;
}

QList<TodoRow> todoRows(const QList<MyTest> &tests, const QList<MyAssignment> &assignments,
    const std::optional<StudentAccount> &account, const QDateTime &now)
{
    QList<TodoRow> rows;
    const auto testRow = [](TodoKind kind, const MyTest &test) {
        TodoRow row;
        row.kind = kind;
        row.id = test.testId;
        row.title = test.title;
        row.when = test.windowEnd();
        row.questions = test.questionCount;
        return row;
    };
    for (const MyTest &test : tests) {
        if (test.inProgressAttemptId)
            rows.append(testRow(TodoKind::InProgress, test));
    }
    for (const MyTest &test : tests) {
        if (startable(test) && test.closingSoon(now))
            rows.append(testRow(TodoKind::ClosingSoon, test));
    }
    QList<MyAssignment> due;
    for (const MyAssignment &assignment : assignments) {
        if (assignment.dueSoon(now))
            due.append(assignment);
    }
    std::stable_sort(due.begin(), due.end(),
        [](const MyAssignment &a, const MyAssignment &b) { return a.dueAt < b.dueAt; });
    for (const MyAssignment &assignment : due.mid(0, 3)) {
        TodoRow row;
        row.kind = TodoKind::Assignment;
        row.id = assignment.id;
        row.title = assignment.title;
        row.when = assignment.dueAt;
        rows.append(row);
    }
    int others = 0;
    for (const MyTest &test : tests) {
        if (others < 3 && startable(test) && !test.closingSoon(now)) {
            rows.append(testRow(TodoKind::Test, test));
            ++others;
        }
    }
    if (account) {
        if (const std::optional<today::FeeReminder> fee = today::feeReminder(*account, now)) {
            TodoRow row;
            row.kind = TodoKind::Fee;
            row.overdue = fee->overdue;
            row.amount = fee->amount;
            row.courseTitle = fee->courseTitle;
            row.when = fee->due;
            rows.append(row);
        }
    }
    return rows;
}

} // namespace qv::home
