#pragma once

#include "api/analysis_models.h"
#include "api/test_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules behind the tests tab, the course tests screen, the result screen
// with its analysis, and the progress screen: how tests are grouped, what a
// status line or an answer line says, and the number formats of results.
// Texts are made in the language asked for, when asked.
namespace qv::tests {

// A number rounded to one decimal (halves away from zero), without decimals
// when whole: 72.46 gives "72.5", 72.04 gives "72".
QString oneDecimal(double value);
// Seconds as m:ss, or h:mm:ss from one hour on; negative counts as 0.
QString clockText(qint64 seconds);
// Rounded to a whole number, halves away from zero.
qint64 roundAway(double value);

// ---- The tests tab

struct TestGroups
{
    // Attempts in progress first, then the startable ones.
    QList<MyTest> open;
    // Not startable, opening after now; the soonest first.
    QList<MyTest> upcoming;
    // Every other test, in the order received.
    QList<MyTest> unavailable;
    // Submitted attempts, newest first.
    QList<AttemptSummary> done;
};

// `now` is the backend's clock, so a test opens and closes when the backend
// says, whatever the computer's clock reads.
TestGroups groupTests(
    const QList<MyTest> &tests, const QList<AttemptSummary> &attempts, const QDateTime &now);

// What the performance header shows of the score percentages (oldest first).
struct ScoreFigures
{
    double average = 0;
    double best = 0;
    // The recent part's mean less the earlier part's; none with fewer than
    // two scores.
    std::optional<double> delta;
};
ScoreFigures scoreFigures(const QList<double> &percents);
// "+25 pts vs earlier" (a minus sign for a drop).
QString trendText(double delta, Language language);
// The header's lead sentence.
QString leadSentence(int scoreCount, const std::optional<double> &delta, Language language);
// "Your last 8 tests" / "Your last test".
QString lastTestsText(int count, Language language);

// The time from `now` to `target` in whole days, else whole hours, else
// minutes clamped to 1..59.
QString relativeWords(const QDateTime &target, const QDateTime &now, Language language);

// What a test row's status line says, and how it is tinted.
enum class StatusTone { Upcoming, Available, Closed, Unavailable };
struct TestStatus
{
    QString text;
    StatusTone tone = StatusTone::Unavailable;
};
// The row's status: opens in, in progress, the blocked reason, open anytime,
// closes in. A closing time that has already passed reads "Closed", never a
// minute to go.
TestStatus rowStatus(const MyTest &test, const QDateTime &now, Language language);
// The card's status pill: in progress, closes in (within a day), open
// anytime, closes on a date; "Closed" once the end has passed.
enum class PillTone { InProgress, ClosingSoon, Open, Closed };
struct TestPill
{
    QString text;
    PillTone tone = PillTone::Open;
};
TestPill cardPill(const MyTest &test, const QDateTime &now, Language language);

// The desktop row's status column: opens in (a window still to open), else
// open anytime or closes in ("Closed" once passed), then the attempts used
// when the test allows any.
QString deskStatus(const MyTest &test, const QDateTime &now, Language language);

// Why a test cannot start now, by its blocked code.
QString blockedReason(const MyTest &test, Language language);

QString questionsText(qint64 count, Language language);
QString marksText(double marks, Language language);
QString minutesText(qint64 minutes, Language language);
QString attemptsUsedText(qint64 used, qint64 allowed, Language language);
// "Attempt 2 · Dec 4, 2026" for a done attempt.
QString attemptLine(const AttemptSummary &attempt, Language language);

// ---- The course tests screen

// "Chapter-wise", "Full-length", "Previous years", "All", else "More".
QString seriesTypeLabel(const QString &type, Language language);
// The fixed types that some series has, in the fixed order.
QStringList presentTypes(const QList<MyTestSeries> &series);
// The series opened on the first load: the first not complete, else the
// first; none without series.
std::optional<QString> firstOpenSeries(const QList<MyTestSeries> &series);
QString attemptedText(qint64 attempted, qint64 total, Language language);
// A course test line's counts: questions, minutes, attempts used.
QString lineCounts(const MyTest &test, Language language);

// ---- The result screen

enum class Verdict { Brilliant, GoodEffort, KeepPractising };
Verdict verdictOf(double percent);
QString verdictText(Verdict verdict, Language language);
// Confetti: when `passed` is known, exactly when passed; else from 70 %.
bool celebrates(const AttemptResult &result, double percent);
QString ieltsScaleLabel(const std::optional<QString> &scale, Language language);
// "Band 7.0 · Academic Reading".
QString bandPillText(double band, const std::optional<QString> &scale, Language language);

enum class ReviewFilter { All = 0, Wrong = 1, Skipped = 2 };
// The positions (from 0) in the result's question list that the filter
// keeps, in list order.
QList<int> reviewed(const AttemptResult &result, ReviewFilter filter);

enum class QuestionState { Right, Wrong, Skipped };
QuestionState stateOf(const QuestionResult &question);

struct AnswerLine
{
    QString text;
    bool good = false;
    bool mine = false;
};
QList<AnswerLine> answerLines(const QuestionResult &question, Language language);

// ---- The analysis cards

QString participantsText(qint64 of, Language language);
QString rankCaption(qint64 rank, qint64 of, Language language);
// "45:12", or "45:12 of 1:00:00" with a limit.
QString timeTakenText(qint64 taken, const std::optional<qint64> &limit, Language language);
QString rightText(qint64 correct, qint64 count, Language language);
QString strengthLabel(TopicStrength strength, Language language);
QString topicTitle(const QString &title, Language language);
QString difficultyLabel(const std::optional<QString> &difficulty, Language language);
QString changedAnswersText(qint64 count, Language language);
// value / maximum within 0..1; 0 without a maximum.
double shareOf(double value, double maximum);

// ---- The progress screen and the IELTS card

QString testsTakenText(qint64 taken, qint64 assigned, Language language);
// "—" for none, else the band with one decimal.
QString ieltsBand(const std::optional<double> &band);
// Target less latest to the nearest half band; none unless both are known.
std::optional<double> ieltsGap(const std::optional<double> &target, const std::optional<double> &latest);
QString examLabel(const std::optional<qint64> &days, Language language);
QString moduleName(const QString &code, Language language);

} // namespace qv::tests
