/*
 * Turns tests, attempts and results into the groups, figures and sentences that the exam pages
 * show. The functions keep no changing state: those that depend on the time take it as now, and
 * those that produce wording take the language. Small helpers for numbers, durations and counts
 * are joined into longer lines such as a test's status or a review answer. Several statuses depend
 * on the order of their checks, where the first match wins.
 */
#include "features/exams/results_rules.h"

#include "ui/kit_format.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::tests {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, since Qt files a
// translation under its context and source text together.
QString resultsText(Language language, const char *source)
{
    return textIn(language, "qv::Tests", source);
}

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

double mean(const QList<double> &values)
{
    // Dividing by the size of an empty list would give NaN.
    if (values.isEmpty())
        return 0;
    // The 0.0 start makes the sum a double; std::accumulate takes its type from it, and a plain 0
    // would cut off fractions at each step.
    return std::accumulate(values.cbegin(), values.cend(), 0.0) / double(values.size());
}

// Keeps the decimal on whole bands, so 7 reads "7.0".
QString bandDigits(double band)
{
    return QString::number(band, 'f', 1);
}

} // namespace

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
qint64 roundAway(double value)
{
    return static_cast<qint64>(std::round(value));
}

// Rounds by scaling: 12.34 becomes 123.4, then 123, then 12.3.
QString oneDecimal(double value)
{
    return formatNumber(std::round(value * 10) / 10);
}

// Negative input counts as zero. Minutes get a leading zero only after an hour part: 65 seconds
// give "1:05" and 3665 give "1:01:05".
QString clockText(qint64 seconds)
{
    const qint64 all = std::max<qint64>(0, seconds);
    const qint64 hours = all / 3600;
    const qint64 minutes = (all % 3600) / 60;
    const QString secs = QStringLiteral("%1").arg(all % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secs);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secs);
}

// Each test goes into the first group that fits: an attempt in progress wins over everything, then
// being startable, then a start still ahead. What is left is unavailable. Attempts are listed only
// once submitted.
TestGroups groupTests(const QList<MyTest> &tests, const QList<AttemptSummary> &attempts, const QDateTime &now)
{
    TestGroups groups;
    QList<MyTest> startableOnly;
    for (const MyTest &test : tests) {
        if (test.inProgressAttemptId)
            groups.open.append(test);
        else if (test.canStart)
            startableOnly.append(test);
        else if (test.windowStartAt && *test.windowStartAt > now)
            groups.upcoming.append(test);
        else
            groups.unavailable.append(test);
    }
    // Tests already in progress lead the open group and startable ones follow, both in the order
    // they came.
    groups.open.append(startableOnly);
    // The start times can be dereferenced because only tests with one entered this group. The
    // stable sort keeps the incoming order for equal starts.
    std::stable_sort(groups.upcoming.begin(), groups.upcoming.end(),
        [](const MyTest &a, const MyTest &b) { return *a.windowStartAt < *b.windowStartAt; });
    for (const AttemptSummary &attempt : attempts) {
        if (attempt.submitted())
            groups.done.append(attempt);
    }
    // Falls back to the start time so that there is a date to compare either way. attemptLine
    // prints the same date, which keeps the order in step with what is shown.
    const auto shownAt
        = [](const AttemptSummary &attempt) { return attempt.submittedAt.value_or(attempt.startedAt); };
    std::stable_sort(groups.done.begin(), groups.done.end(),
        [&shownAt](const AttemptSummary &a, const AttemptSummary &b) { return shownAt(a) > shownAt(b); });
    return groups;
}

// Percents must run from oldest to newest, since the delta sets the end of the list against what
// comes before it. An empty list leaves the figures at their defaults, and a single score gives no
// delta.
ScoreFigures scoreFigures(const QList<double> &percents)
{
    ScoreFigures figures;
    const qsizetype count = percents.size();
    if (count == 0)
        return figures;
    figures.average = mean(percents);
    figures.best = *std::max_element(percents.cbegin(), percents.cend());
    if (count >= 2) {
        // Below six scores only the last one is recent, from six on the last three, so there is at
        // least one earlier score to compare with. For 40, 50 and 60 the delta is 60 - 45 = 15.
        const qsizetype recent = count < 6 ? 1 : 3;
        figures.delta = mean(percents.mid(count - recent)) - mean(percents.mid(0, count - recent));
    }
    return figures;
}

QString trendText(double delta, Language language)
{
    const qint64 rounded = roundAway(delta);
    // The sign follows the delta before rounding: 4.6 gives "+5" and -2.5 gives "-3". A negative
    // number brings its own minus.
    const QString number = delta >= 0 ? QStringLiteral("+%1").arg(rounded) : QString::number(rounded);
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 pts vs earlier")).arg(number);
}

QString leadSentence(int scoreCount, const std::optional<double> &delta, Language language)
{
    if (scoreCount == 0)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Your first result will appear here."));
    // No change at all counts as improving. A single score has no delta and gets the neutral
    // sentence below.
    if (delta && *delta >= 0)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Keep climbing — you are improving."));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Every test makes you sharper."));
}

QString lastTestsText(int count, Language language)
{
    if (count == 1)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Your last test"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Your last %1 tests")).arg(count);
}

// Names only the largest whole unit and rounds down: 47 hours read as "1 day" and 90 minutes as "1
// hour".
QString relativeWords(const QDateTime &target, const QDateTime &now, Language language)
{
    const qint64 seconds = now.secsTo(target);
    const qint64 days = seconds / 86400;
    if (days >= 1)
        return days == 1 ? resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "1 day"))
                         : resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 days")).arg(days);
    const qint64 hours = seconds / 3600;
    if (hours >= 1)
        return hours == 1 ? resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "1 hour"))
                          : resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 hours")).arg(hours);
    // The lower bound turns 30 seconds into "1 min" rather than 0. A target already past would
    // read the same, so callers have to rule that out first.
    const qint64 minutes = std::clamp<qint64>(seconds / 60, 1, 59);
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 min")).arg(minutes);
}

// The checks run from strongest to weakest. A start still ahead comes first, even before an
// attempt in progress, which is the opposite of cardPill.
TestStatus rowStatus(const MyTest &test, const QDateTime &now, Language language)
{
    if (test.windowStartAt && *test.windowStartAt > now)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Opens in %1"))
                    .arg(relativeWords(*test.windowStartAt, now, language)),
            StatusTone::Upcoming};
    if (test.inProgressAttemptId)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "In progress")), StatusTone::Available};
    // Comes before the window's end is looked at, so a blocked test gives its reason instead of a
    // closing time.
    if (!test.canStart)
        return {blockedReason(test, language), StatusTone::Unavailable};
    if (!test.windowEndAt)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Open anytime")), StatusTone::Available};
    // On the backend's clock an end that has passed means the window shut
    // while the list was on screen: it is closed, not a minute from closing.
    if (*test.windowEndAt <= now)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closed")), StatusTone::Closed};
    return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closes in %1"))
                .arg(relativeWords(*test.windowEndAt, now, language)),
        StatusTone::Available};
}

// Looks at neither the window's start nor canStart, so it suits tests that are already open. An
// attempt in progress hides any closing time.
TestPill cardPill(const MyTest &test, const QDateTime &now, Language language)
{
    if (test.inProgressAttemptId)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "In progress")), PillTone::InProgress};
    // closingSoon must be true only for a test with an end, because the end is dereferenced on the
    // strength of it.
    if (test.closingSoon(now))
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closes in %1"))
                    .arg(relativeWords(*test.windowEndAt, now, language)),
            PillTone::ClosingSoon};
    if (!test.windowEndAt)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Open anytime")), PillTone::Open};
    if (*test.windowEndAt <= now)
        return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closed")), PillTone::Closed};
    // An end that is neither near nor past is given as a date, not as a countdown.
    return {resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closes %1"))
                .arg(formatDateTime(*test.windowEndAt, language)),
        PillTone::Open};
}

// Describes the window alone: unlike rowStatus it shows neither an attempt in progress nor a
// blocked reason. A full line reads "Closes in 2 hours · 1/3 attempts used".
QString deskStatus(const MyTest &test, const QDateTime &now, Language language)
{
    QString status;
    if (test.windowStartAt && *test.windowStartAt > now)
        status = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Opens in %1"))
                     .arg(relativeWords(*test.windowStartAt, now, language));
    else if (!test.windowEndAt)
        status = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Open anytime"));
    else if (*test.windowEndAt <= now)
        status = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closed"));
    else
        status = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closes in %1"))
                     .arg(relativeWords(*test.windowEndAt, now, language));
    // Without a positive limit there is nothing to count against, so the attempts part is left
    // out.
    if (test.attemptsAllowed > 0)
        status += QStringLiteral(" · ") + attemptsUsedText(test.attemptsUsed, test.attemptsAllowed, language);
    return status;
}

// A missing code becomes an empty string, matches none of the cases and ends at "Not available",
// as does a code not listed here.
QString blockedReason(const MyTest &test, Language language)
{
    const QString code = test.blocked.value_or(QString());
    if (code == QLatin1String("live"))
        return resultsText(
            language, QT_TRANSLATE_NOOP("qv::Tests", "Live test — join when your teacher starts it"));
    if (code == QLatin1String("not_open")) {
        if (!test.windowStartAt)
            return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not open yet"));
        const QLocale locale = localeFor(language);
        // The start is moved to the device's time zone before it is printed, and the locale
        // supplies the month name in the chosen language.
        const QString when
            = locale.toString(test.windowStartAt->toLocalTime(), QStringLiteral("d MMM, h:mm AP"));
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Opens on %1")).arg(when);
    }
    if (code == QLatin1String("closed"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Closed"));
    if (code == QLatin1String("no_attempts_left"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "No attempts left"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not available"));
}

// One has its own sentence because the plural text only swaps the number; zero uses the plural.
QString questionsText(qint64 count, Language language)
{
    if (count == 1)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "1 question"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 questions")).arg(count);
}

QString marksText(double marks, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 marks")).arg(formatNumber(marks));
}

QString minutesText(qint64 minutes, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 min")).arg(minutes);
}

// Each arg call fills the lowest-numbered marker left, so used goes to %1 and allowed to %2 even
// when a translation puts them in another order.
QString attemptsUsedText(qint64 used, qint64 allowed, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1/%2 attempts used"))
        .arg(used)
        .arg(allowed);
}

QString attemptLine(const AttemptSummary &attempt, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Attempt %1")).arg(attempt.attemptNumber)
        + QStringLiteral(" · ") + formatDate(attempt.submittedAt.value_or(attempt.startedAt), language);
}

namespace {

// The order here is the order in which presentTypes returns the types.
const QStringList &fixedTypes()
{
    static const QStringList types{QStringLiteral("CHAPTER_WISE"), QStringLiteral("FULL_LENGTH"),
        QStringLiteral("PYQ"), QStringLiteral("CUSTOM")};
    return types;
}

} // namespace

// "ALL" is accepted although it is not one of the fixed types. CUSTOM has no case of its own and
// shares "More" with unknown types.
QString seriesTypeLabel(const QString &type, Language language)
{
    if (type == QLatin1String("CHAPTER_WISE"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Chapter-wise"));
    if (type == QLatin1String("FULL_LENGTH"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Full-length"));
    if (type == QLatin1String("PYQ"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Previous years"));
    if (type == QLatin1String("ALL"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "All"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "More"));
}

// Walks the fixed list rather than the series, which gives a steady order without duplicates. A
// type outside that list is not returned.
QStringList presentTypes(const QList<MyTestSeries> &series)
{
    QStringList present;
    for (const QString &type : fixedTypes()) {
        if (std::any_of(series.cbegin(), series.cend(),
                [&type](const MyTestSeries &one) { return one.type == type; }))
            present.append(type);
    }
    return present;
}

// Picks the first series with tests still to attempt. When all are finished it falls back to the
// first one, so only an empty list gives no id.
std::optional<QString> firstOpenSeries(const QList<MyTestSeries> &series)
{
    if (series.isEmpty())
        return std::nullopt;
    const auto open = std::find_if(
        series.cbegin(), series.cend(), [](const MyTestSeries &one) { return one.attempted < one.total; });
    return open != series.cend() ? open->id : series.first().id;
}

QString attemptedText(qint64 attempted, qint64 total, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 of %2 attempted"))
        .arg(attempted)
        .arg(total);
}

// Parts that do not apply are dropped before joining, so no stray separator appears. With all
// three the line reads "30 questions · 45 min · 1/3 attempts used"; the last part waits for a
// first attempt.
QString lineCounts(const MyTest &test, Language language)
{
    QStringList parts{questionsText(test.questionCount, language)};
    if (test.timeLimitMinutes)
        parts.append(minutesText(*test.timeLimitMinutes, language));
    if (test.attemptsUsed > 0)
        parts.append(attemptsUsedText(test.attemptsUsed, test.attemptsAllowed, language));
    return parts.join(QStringLiteral(" · "));
}

// Both bounds are inclusive: 70 is Brilliant, 69.9 is GoodEffort and 40 still is.
Verdict verdictOf(double percent)
{
    if (percent >= 70)
        return Verdict::Brilliant;
    if (percent >= 40)
        return Verdict::GoodEffort;
    return Verdict::KeepPractising;
}

QString verdictText(Verdict verdict, Language language)
{
    // With no default label, a compiler that warns about switches can point out a newly added
    // verdict. The last case leaves the switch so that the function ends in a return.
    switch (verdict) {
    case Verdict::Brilliant:
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Brilliant work!"));
    case Verdict::GoodEffort:
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Good effort!"));
    case Verdict::KeepPractising:
        break;
    }
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Keep practising"));
}

// The result's own pass or fail decides when there is one: a failed attempt at 85 percent does not
// celebrate. Otherwise the bound is the one for Brilliant in verdictOf, and the two should move
// together.
bool celebrates(const AttemptResult &result, double percent)
{
    if (result.passed)
        return *result.passed;
    return percent >= 70;
}

QString ieltsScaleLabel(const std::optional<QString> &scale, Language language)
{
    const QString code = scale.value_or(QString());
    if (code == QLatin1String("ACADEMIC_READING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Academic Reading"));
    if (code == QLatin1String("GENERAL_READING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "General Training Reading"));
    if (code == QLatin1String("LISTENING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Listening"));
    // A missing or unknown scale still needs a name after the band, and this one is the same in
    // both languages.
    return QStringLiteral("IELTS");
}

// For a band of 6.5 on the LISTENING scale the English text is "Band 6.5 · Listening".
QString bandPillText(double band, const std::optional<QString> &scale, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Band %1")).arg(bandDigits(band))
        + QStringLiteral(" · ") + ieltsScaleLabel(scale, language);
}

// Returns positions in result.questions, in their original order, so a caller can still reach the
// full question behind each one.
QList<int> reviewed(const AttemptResult &result, ReviewFilter filter)
{
    QList<int> kept;
    for (int index = 0; index < result.questions.size(); ++index) {
        const QuestionResult &question = result.questions.at(index);
        // Wrong requires an answer, so an unanswered question appears under Skipped and not under
        // both.
        const bool keep = filter == ReviewFilter::All
            || (filter == ReviewFilter::Wrong && question.isAnswered && !question.isCorrect)
            || (filter == ReviewFilter::Skipped && !question.isAnswered);
        if (keep)
            kept.append(index);
    }
    return kept;
}

QuestionState stateOf(const QuestionResult &question)
{
    // Checked before correctness, so an unanswered question is Skipped whatever isCorrect holds.
    // This matches the split made in reviewed().
    if (!question.isAnswered)
        return QuestionState::Skipped;
    return question.isCorrect ? QuestionState::Right : QuestionState::Wrong;
}

// Builds the lines of one review card. The two flags after each text say whether the line is
// correct and whether it is the student's own. Numeric and fill-in questions always show the
// student's line, with "Not answered" in place of a missing value; choice questions show options
// instead.
QList<AnswerLine> answerLines(const QuestionResult &question, Language language)
{
    const QString yours = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Your answer: "));
    const QString right = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Right answer: "));
    const QString notAnswered = resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not answered"));
    QList<AnswerLine> lines;
    if (question.isNumeric()) {
        lines.append({yours + (question.numericValue ? formatNumber(*question.numericValue) : notAnswered),
            question.isCorrect, true});
        // The right answer is added only when the student missed it and it is known. A skipped
        // question with the answer 42 gives "Your answer: Not answered" and then "Right answer:
        // 42".
        if (!question.isCorrect && question.correctValue)
            lines.append({right + formatNumber(*question.correctValue), true, false});
        return lines;
    }
    if (question.isFillBlank()) {
        for (int index = 0; index < question.blanks.size(); ++index) {
            // There can be fewer answers than blanks; reading past the end would be invalid, so a
            // missing one counts as empty.
            const QString given
                = index < question.textAnswers.size() ? question.textAnswers.at(index) : QString();
            // Trimming only decides whether anything was written. The answer itself is shown with
            // its spaces.
            const QString shown = given.trimmed().isEmpty() ? notAnswered : given;
            lines.append({resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Blank %1")).arg(index + 1)
                    + QStringLiteral(" · ") + yours + shown,
                question.isCorrect, true});
            // Correctness is held for the question as a whole, so when it is not correct each
            // blank is followed by its right answer.
            if (!question.isCorrect)
                lines.append({right + question.blanks.at(index).label(), true, false});
        }
        return lines;
    }
    for (const QuestionOption &option : question.options) {
        const bool correct = question.correctOptionIds.contains(option.id);
        const bool chosen = question.selectedOptionIds.contains(option.id);
        // Options that are neither right nor chosen say nothing about the result and are left out.
        if (!correct && !chosen)
            continue;
        // The prefix appears only when the question was missed. If A was chosen and B is right,
        // the lines are "A" and "Right answer: B"; a correct choice of B gives just "B".
        lines.append({correct && !question.isCorrect ? right + option.text : option.text, correct, chosen});
    }
    return lines;
}

QString participantsText(qint64 of, Language language)
{
    if (of == 1)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Only you took this test so far"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 students took this test")).arg(of);
}

QString rankCaption(qint64 rank, qint64 of, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Rank %1 of %2")).arg(rank).arg(of);
}

// With a limit, 65 seconds out of 600 read "1:05 of 10:00"; without one, only the time taken is
// shown.
QString timeTakenText(qint64 taken, const std::optional<qint64> &limit, Language language)
{
    if (!limit)
        return clockText(taken);
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 of %2"))
        .arg(clockText(taken), clockText(*limit));
}

QString rightText(qint64 correct, qint64 count, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1/%2 right")).arg(correct).arg(count);
}

// Average takes the shared return after the switch, which also covers a value outside the enum.
QString strengthLabel(TopicStrength strength, Language language)
{
    switch (strength) {
    case TopicStrength::needsWork:
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Needs work"));
    case TopicStrength::strong:
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Strong"));
    case TopicStrength::average:
        break;
    }
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Okay"));
}

QString topicTitle(const QString &title, Language language)
{
    return title.isEmpty() ? resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Other questions")) : title;
}

// A missing difficulty and an unknown code both read "Not set".
QString difficultyLabel(const std::optional<QString> &difficulty, Language language)
{
    const QString code = difficulty.value_or(QString());
    if (code == QLatin1String("EASY"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Easy"));
    if (code == QLatin1String("MEDIUM"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Medium"));
    if (code == QLatin1String("HARD"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Hard"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not set"));
}

QString changedAnswersText(qint64 count, Language language)
{
    if (count == 0)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "You kept every answer you picked"));
    if (count == 1)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "You changed 1 answer"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "You changed %1 answers")).arg(count);
}

// Gives a fraction from 0 to 1, such as 0.75 for 45 of 60. Negative values become 0 and values
// above the maximum become 1.
double shareOf(double value, double maximum)
{
    // Written as a negation so that a NaN maximum is caught along with zero and negative ones,
    // before the division.
    if (!(maximum > 0))
        return 0;
    return std::clamp(value / maximum, 0.0, 1.0);
}

QString testsTakenText(qint64 taken, qint64 assigned, Language language)
{
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 of %2")).arg(taken).arg(assigned);
}

// A dash marks a band that is not there, which keeps it apart from a real "0.0".
QString ieltsBand(const std::optional<double> &band)
{
    return band ? bandDigits(*band) : QStringLiteral("—");
}

// Positive while the latest band is below the target, negative once it is above. If either is
// missing there is no gap, which differs from a gap of zero.
std::optional<double> ieltsGap(const std::optional<double> &target, const std::optional<double> &latest)
{
    if (!target || !latest)
        return std::nullopt;
    // Doubling, rounding and halving lands on half bands: 7 - 6.25 = 0.75 becomes 1.5, then 2,
    // then 1.0.
    return double(roundAway((*target - *latest) * 2)) / 2;
}

// From one day on, only the words after the number are returned, so the caller has to show the
// count itself. The other cases are complete sentences and need no number.
QString examLabel(const std::optional<qint64> &days, Language language)
{
    if (!days)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "No exam date"));
    if (*days < 0)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "The exam date has passed"));
    if (*days == 0)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "The exam is today"));
    if (*days == 1)
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "day to the exam"));
    return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "days to the exam"));
}

QString moduleName(const QString &code, Language language)
{
    if (code == QLatin1String("LISTENING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Listening"));
    if (code == QLatin1String("READING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Reading"));
    if (code == QLatin1String("WRITING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Writing"));
    if (code == QLatin1String("SPEAKING"))
        return resultsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Speaking"));
    // An unknown module shows its raw code, so it can still be told apart from the others.
    return code;
}

} // namespace qv::tests
