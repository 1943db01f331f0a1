/*
 * Turns test, attempt, analysis and progress models into flat rows that QML can show without
 * further work. Wording and classification come mostly from the rules in results_rules.h; this
 * code chooses the colours and icons, fills in fallbacks for missing values and scales bars. The
 * builders keep no state, so a row depends on the arguments passed in, including the clock and the
 * language, and has to be built again when either changes. The page-level builders for the
 * analysis and the progress page reuse the topic builders, so a topic looks the same in both
 * places.
 */
#include "features/exams/test_entries.h"

#include "features/exams/results_rules.h"
#include "ui/kit_format.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace qv::tests {

namespace {

// Tones travel to QML as "#RRGGBB" strings. Several builders share them, so changing one value
// recolours cards, tiles, topic rows and the IELTS card together.
const QString green = QStringLiteral("#1FA67A");
const QString amber = QStringLiteral("#E29B1E");
const QString coral = QStringLiteral("#FF7E6B");
const QString grey = QStringLiteral("#A19EB3");
const QString violet = QStringLiteral("#6A5ACD");
const QString blue = QStringLiteral("#1B9BC0");
const QString red = QStringLiteral("#E5484D");

// The lookup context here must match the one in each QT_TRANSLATE_NOOP at the call sites. That
// macro is what lets lupdate find the literal, since it cannot extract text from the `source`
// variable.
QString testsText(Language language, const char *source)
{
    return textIn(language, "qv::Tests", source);
}

// Both limits are inclusive and apply to the unrounded percent: 70 is green, 69.9 and 40 are
// amber, 39.9 is coral.
QString scoreTone(double percent)
{
    if (percent >= 70)
        return green;
    if (percent >= 40)
        return amber;
    return coral;
}

QString strengthTone(TopicStrength strength)
{
    // There is no default label, so a compiler with switch warnings on can point out a new
    // strength that has no case. At run time such a value would fall through to amber, like
    // `average`.
    switch (strength) {
    case TopicStrength::needsWork:
        return coral;
    case TopicStrength::strong:
        return green;
    case TopicStrength::average:
        break;
    }
    return amber;
}

} // namespace

// The card, the row, the course line and the desktop row are all derived from the same `now`, so
// their texts cannot disagree about whether a window has opened or closed.
TestEntry testEntry(const MyTest &test, const QDateTime &now, Language language)
{
    // The comparison is strict: at the exact opening moment the test is no longer upcoming. A test
    // without a start date is never upcoming.
    const bool upcoming = test.windowStartAt && *test.windowStartAt > now;
    // A running attempt keeps the test available even when `canStart` is false, so that it can be
    // resumed. This flag is independent of `upcoming`, and both can be true.
    const bool available = test.canStart || test.inProgressAttemptId.has_value();
    const TestStatus status = rowStatus(test, now, language);
    const TestPill pill = cardPill(test, now, language);
    // Grey stands for both remaining tones, Closed and Unavailable.
    QString statusTone = grey;
    if (status.tone == StatusTone::Upcoming)
        statusTone = amber;
    else if (status.tone == StatusTone::Available)
        statusTone = blue;
    // These defaults are the look of an open test with an end date. The branches below replace
    // them for the other cases.
    QString pillTone = blue;
    QString pillIcon = QStringLiteral("event_rounded");
    if (pill.tone == PillTone::InProgress) {
        pillTone = coral;
        pillIcon = QStringLiteral("play_arrow_rounded");
    } else if (pill.tone == PillTone::ClosingSoon) {
        pillTone = red;
        pillIcon = QStringLiteral("timer_rounded");
    } else if (pill.tone == PillTone::Closed) {
        pillTone = grey;
        pillIcon = QStringLiteral("lock_clock_rounded");
    } else if (!test.windowEndAt) {
        // Only the Open tone gets this far, so the endless icon never replaces the one for a
        // running, closing or closed test. The colour stays blue.
        pillIcon = QStringLiteral("all_inclusive_rounded");
    }
    // The row's date tile: the opening when upcoming or without an end,
    // else the end.
    const std::optional<QDateTime> tileDate
        = (upcoming || !test.windowEndAt) ? test.windowStartAt : test.windowEndAt;
    // The order matters: `deskMeta` below takes a prefix of this list. Questions and marks are
    // always the first two, minutes come third when there is a limit, and attempts go last so that
    // the prefix leaves them out.
    QStringList meta{questionsText(test.questionCount, language), marksText(test.totalMarks, language)};
    if (test.timeLimitMinutes)
        meta.append(minutesText(*test.timeLimitMinutes, language));
    // A test with a single attempt gets no attempts entry.
    if (test.attemptsAllowed > 1)
        meta.append(attemptsUsedText(test.attemptsUsed, test.attemptsAllowed, language));
    // The row's shorter counts leave out the marks and the attempts.
    QStringList rowCounts{questionsText(test.questionCount, language)};
    if (test.timeLimitMinutes)
        rowCounts.append(minutesText(*test.timeLimitMinutes, language));
    // Designated initialisers must follow the member order of TestEntry, so a new field goes in
    // the same place in both. For the date tile, upcoming wins over available: a test that is both
    // gets amber, not violet. `deskMeta` keeps three parts with a time limit and two without,
    // which drops the attempts that `deskStatus` already reports.
    return {
        .testId = test.testId,
        .title = test.title,
        .description = test.description.value_or(QString()).trimmed(),
        .live = test.mode == QLatin1String("LIVE"),
        .inProgress = test.inProgressAttemptId.has_value(),
        .available = available,
        .upcoming = upcoming,
        .pillText = pill.text,
        .pillTone = pillTone,
        .pillIcon = pillIcon,
        .statusText = status.text,
        .statusTone = statusTone,
        .statusKey
        = (available || upcoming ? QStringLiteral("status-") : QStringLiteral("blocked-")) + test.testId,
        .tileDate = tileDate.value_or(QDateTime()),
        .tileTone = upcoming ? amber : (available ? violet : grey),
        .meta = meta,
        .rowCounts = rowCounts.join(QStringLiteral(" · ")),
        .lineCounts = lineCounts(test, language),
        .deskStatus = deskStatus(test, now, language),
        .deskMeta = meta.mid(0, test.timeLimitMinutes ? 3 : 2).join(QStringLiteral(" · ")),
        .blockedText = blockedReason(test, language),
        .latestAttemptId = test.latestAttemptId.value_or(QString()),
        // The start sheet.
        .questionCount = int(test.questionCount),
        .marks = formatNumber(test.totalMarks),
        .minutes = test.timeLimitMinutes ? QString::number(*test.timeLimitMinutes) : QString(),
        .timerRule = test.timeLimitMinutes
            ? testsText(language,
                QT_TRANSLATE_NOOP("qv::Tests", "The timer runs for %1 minutes, even if you leave the app."))
                  .arg(*test.timeLimitMinutes)
            : QString(),
    };
}

AttemptEntry attemptEntry(const AttemptSummary &attempt, Language language)
{
    // Both conditions are needed: a score that arrives while the result is still hidden must not
    // reach the tile.
    const bool scored = attempt.resultVisible && attempt.score.has_value();
    const double percent = scored ? percentOf(*attempt.score, attempt.maxScore) : 0;
    // An unscored attempt still carries percent 0, the text "0" and the coral tone. Readers have
    // to check `scored` to tell it from a real zero.
    return {
        .attemptId = attempt.attemptId,
        .title = attempt.testTitle,
        .line = attemptLine(attempt, language),
        .resultVisible = attempt.resultVisible,
        .scored = scored,
        .percent = percent,
        .percentText = QString::number(roundAway(percent)),
        .scoreText = scored ? formatNumber(*attempt.score) + QLatin1Char('/') + formatNumber(attempt.maxScore)
                            : QString(),
        .tone = scoreTone(percent),
    };
}

HeroEntry heroEntry(const AttemptResult &result, Language language)
{
    const double percent = percentOf(result.score, result.maxScore);
    const Verdict verdict = verdictOf(percent);
    // The tone follows the verdict rather than `scoreTone`, so the colour always matches the
    // sentence beside it, even if the verdict limits change.
    const QString tone
        = verdict == Verdict::Brilliant ? green : (verdict == Verdict::GoodEffort ? amber : coral);
    // `passed` is false both for a failed test and for one without a pass mark result; `hasPassed`
    // tells them apart, and `passedText` is empty in the second case.
    return {
        .title = result.testTitle,
        .percent = percent,
        .score = formatNumber(result.score) + QStringLiteral(" / ") + formatNumber(result.maxScore),
        .verdict = verdictText(verdict, language),
        .tone = tone,
        .confetti = celebrates(result, percent),
        .band = result.band ? bandPillText(*result.band, result.bandScale, language) : QString(),
        .hasPassed = result.passed.has_value(),
        .passed = result.passed.value_or(false),
        .passedText = result.passed
            ? (*result.passed ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Passed"))
                              : testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not passed")))
            : QString(),
        .correct = int(result.correctCount),
        .wrong = int(result.wrongCount),
        .skipped = int(result.unansweredCount),
    };
}

ReviewEntry reviewEntry(const AttemptResult &result, int index, Language language)
{
    // `index` must be a valid position in the full question list, such as those `reviewed`
    // returns. QList::at does no recovery: it asserts in debug builds and is undefined behaviour
    // otherwise.
    const QuestionResult &question = result.questions.at(index);
    const QuestionState state = stateOf(question);
    // Starts as a right answer; the two branches below overwrite both the text and the tone, so
    // they stay paired.
    QString stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Right"));
    QString tone = green;
    if (state == QuestionState::Skipped) {
        stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Skipped"));
        tone = grey;
    } else if (state == QuestionState::Wrong) {
        stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Wrong"));
        tone = coral;
    }
    QList<AnswerLineEntry> lines;
    for (const AnswerLine &line : answerLines(question, language))
        lines.append({.text = line.text, .good = line.good, .mine = line.mine});
    // The number comes from the position in the whole result, so index 4 reads "Q5" even when a
    // filter shows it first. A missing time gives an empty string, while a recorded 0 seconds
    // gives "0:00".
    return {
        .number = QStringLiteral("Q%1").arg(index + 1),
        .stateText = stateText,
        .tone = tone,
        .time = question.timeSpentSeconds ? clockText(*question.timeSpentSeconds) : QString(),
        .marks = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 marks"))
                     .arg(formatNumber(question.marksAwarded)),
        .passage = question.passage.value_or(QString()).trimmed(),
        .text = question.text,
        .changes = question.answerChanges > 0
            ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Changed %1×")).arg(question.answerChanges)
            : QString(),
        .lines = lines,
        .explanation = question.explanation.value_or(QString()).trimmed(),
    };
}

TopicEntry topicEntry(const TopicAccuracy &topic, Language language)
{
    // The share is clamped because it is promised to be within 0..1: 62.5 percent gives 0.625, 120
    // gives 1 and a negative percent gives 0.
    return {
        .title = topicTitle(topic.title, language),
        .path = topic.path.join(QStringLiteral(" › ")),
        .strength = strengthLabel(topic.strength, language),
        .tone = strengthTone(topic.strength),
        .share = std::clamp(topic.scorePercent / 100, 0.0, 1.0),
        .right = rightText(topic.correct, topic.questionCount, language),
    };
}

// Keeps the order received and makes one entry per topic, linked or not.
QList<WeakTopicEntry> weakTopicEntries(const QList<TopicAccuracy> &topics, Language language)
{
    QList<WeakTopicEntry> entries;
    for (const TopicAccuracy &topic : topics) {
        const bool linked = !topic.courseLinks.isEmpty();
        QString route;
        if (linked) {
            // Only the first course link is used, here for the route and below for the caption, so
            // the text names the place the tap leads to.
            const CourseLink &link = topic.courseLinks.first();
            // The ids are percent-encoded so that a "/", "?" or "&" inside one cannot split the
            // path or the query: "a/b" becomes "a%2Fb". The encoded bytes are plain ASCII, so
            // fromLatin1 loses nothing.
            route = QStringLiteral("/subject/") + QString::fromLatin1(QUrl::toPercentEncoding(link.subjectId))
                + QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(link.courseId));
        }
        entries.append({
            .title = topicTitle(topic.title, language),
            .under = linked ? topic.courseLinks.first().label()
                            : rightText(topic.correct, topic.questionCount, language),
            .route = route,
        });
    }
    return entries;
}

AnalysisEntry analysisEntry(const AttemptAnalysis &analysis, Language language)
{
    const TestStanding &standing = analysis.standing;
    const QString maximum = formatNumber(analysis.maxScore);
    // Each bar is measured against the test's maximum, not against the topper, so the three can be
    // compared: 45 of 60 fills 0.75. The spoken form repeats the label because it has to make
    // sense without the visible one.
    const auto bar = [&](const QString &label, double value, const QString &tone) {
        return ScoreBarEntry{
            .label = label,
            .tone = tone,
            .share = shareOf(value, analysis.maxScore),
            .value = oneDecimal(value) + QStringLiteral(" / ") + maximum,
            .spoken = label + QLatin1Char(' ') + formatNumber(value) + QStringLiteral(" / ") + maximum,
        };
    };
    QList<TopicEntry> topics;
    for (const TopicAccuracy &topic : analysis.topics)
        topics.append(topicEntry(topic, language));
    QList<DifficultyEntry> difficulties;
    for (const DifficultyAccuracy &entry : analysis.difficulties)
        difficulties.append({
            .name = difficultyLabel(entry.difficulty, language),
            .tone = strengthTone(entry.strength),
            .share = std::clamp(entry.scorePercent / 100, 0.0, 1.0),
            .right = rightText(entry.correct, entry.questionCount, language),
        });
    QList<SlowQuestionEntry> slowest;
    // `insight.number` is printed as it comes, without the +1 that `reviewEntry` applies to its
    // index. Unanswered is checked first, so such a question is "skipped" whatever `isCorrect`
    // says. The marks are fixed keys, not translated texts, and a missing time shows as "0:00".
    for (const QuestionInsight &insight : analysis.slowestQuestions)
        slowest.append({
            .number = QStringLiteral("Q%1").arg(insight.number),
            .text = insight.text,
            .mark = !insight.isAnswered
                ? QStringLiteral("skipped")
                : (insight.isCorrect ? QStringLiteral("right") : QStringLiteral("wrong")),
            .time = clockText(insight.seconds.value_or(0)),
        });
    // An unknown accuracy shows a dash, which keeps it distinct from a real "0%". An unknown time
    // leaves its text empty.
    return {
        .participants = participantsText(standing.of, language),
        .rank = QString::number(standing.rank),
        .rankCaption = rankCaption(standing.rank, standing.of, language),
        .percentile = oneDecimal(standing.percentile),
        .accuracy
        = analysis.accuracy ? oneDecimal(*analysis.accuracy) + QLatin1Char('%') : QStringLiteral("—"),
        .timeTaken = analysis.timeTakenSeconds
            ? timeTakenText(*analysis.timeTakenSeconds, analysis.timeLimitSeconds, language)
            : QString(),
        .bars = {bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "You")), analysis.score, violet),
            bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Class average")), standing.averageScore,
                grey),
            bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Topper")), standing.topperScore, blue)},
        .topics = topics,
        .weakTopics = weakTopicEntries(analysis.weakTopics, language),
        .difficulties = difficulties,
        .timeRecorded = analysis.timeRecorded,
        .slowest = slowest,
        .changed = changedAnswersText(analysis.changedAnswerCount, language),
    };
}

ProgressEntry progressEntry(const TestProgress &progress, Language language)
{
    // The suffix is added only to a known value, so a missing average reads "—" and not "—%".
    const auto average = [](const std::optional<double> &value, const QString &suffix) {
        return value ? oneDecimal(*value) + suffix : QStringLiteral("—");
    };
    QList<TrendPointEntry> chart;
    QStringList spoken;
    // One pass fills both the chart and its spoken version, which keeps them in the same order and
    // of the same length.
    for (const TrendPoint &point : progress.trend) {
        chart.append({.score = point.scorePercent,
            .average = point.averageScorePercent,
            .topper = point.topperScorePercent});
        spoken.append(oneDecimal(point.scorePercent) + QLatin1Char('%'));
    }
    QList<SubjectTrendEntry> subjects;
    for (const SubjectTrend &subject : progress.subjects) {
        QList<double> bars;
        // Takes the last 12 points: with 20 the start is 8, and with 5 the negative start is
        // raised to 0 and all are kept. The explicit qsizetype is needed because std::max cannot
        // deduce one type from an int and a qsizetype.
        const QList<double> shown = subject.points.mid(std::max<qsizetype>(0, subject.points.size() - 12));
        // Heights run from 3 to 28: 100 percent gives 28, 50 gives 14, and 5 would give 1.4 but is
        // raised to 3 so that a low score still shows a bar.
        for (double point : shown)
            bars.append(std::max(3.0, 28 * std::clamp(point / 100, 0.0, 1.0)));
        subjects.append({
            .title = topicTitle(subject.title, language),
            .right = rightText(subject.correct, subject.questionCount, language),
            .bars = bars,
            .score = oneDecimal(subject.scorePercent) + QLatin1Char('%'),
            .tone = strengthTone(subject.strength),
        });
    }
    QList<TopicEntry> weakRows;
    for (const TopicAccuracy &topic : progress.weakTopics)
        weakRows.append(topicEntry(topic, language));
    QList<RecentAttemptEntry> recent;
    // Walks the trend backwards to put the last point first, stopping after ten: 13 points give
    // indexes 12 down to 3. The index is signed, so an empty trend starts at -1 and the loop never
    // runs.
    for (qsizetype index = progress.trend.size() - 1; index >= 0 && recent.size() < 10; --index) {
        const TrendPoint &point = progress.trend.at(index);
        // The score is rounded to one decimal before formatting: 72.46 becomes 724.6, then 725,
        // then 72.5.
        recent.append({
            .attemptId = point.attemptId,
            .title = point.testTitle,
            .rank = rankCaption(point.rank, point.of, language),
            .score = formatNumber(std::round(point.scorePercent * 10) / 10) + QLatin1Char('%'),
        });
    }
    // The same weak topics appear twice: all of them as rows with a share, and the first three as
    // linked lines. Taking three from a shorter list simply returns what there is.
    return {
        .taken = testsTakenText(progress.testsTaken, progress.testsAssigned, language),
        .averageScore = average(progress.averageScorePercent, QStringLiteral("%")),
        .averageRank = average(progress.averageRank, QString()),
        .averagePercentile = average(progress.averagePercentile, QString()),
        .chart = chart,
        .chartSpoken = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Score trend"))
            + QStringLiteral(": ") + spoken.join(QStringLiteral(", ")),
        .subjects = subjects,
        .weakRows = weakRows,
        .weakBox = weakTopicEntries(progress.weakTopics.mid(0, 3), language),
        .recent = recent,
    };
}

IeltsEntry ieltsEntry(const IeltsProgress &progress, const QDateTime &today, Language language)
{
    const std::optional<qint64> days = progress.daysLeft(today);
    QList<IeltsModuleEntry> modules;
    for (const IeltsModule &module : progress.modules) {
        const std::optional<double> gap = ieltsGap(progress.targetBand, module.latest);
        // The best band is shown only when it adds something: latest 6.5 and best 7 gives "best
        // 7.0", equal bands give nothing, and a best without a latest is shown.
        const bool showBest = module.best && (!module.latest || *module.best != *module.latest);
        // Bands are scaled by the top band 9, so 6.5 fills about 0.72. A missing target uses -1
        // because 0 is a real place on the bar. Target 7 with latest 6.5 reads "0.5 to go" in
        // coral; a gap of zero or less reads "Reached" in blue; an unknown gap has no text.
        modules.append({
            .code = module.module,
            .name = moduleName(module.module, language),
            .latest = ieltsBand(module.latest),
            .fill = module.latest ? std::clamp(*module.latest / 9, 0.0, 1.0) : 0.0,
            .mark = progress.targetBand ? std::clamp(*progress.targetBand / 9, 0.0, 1.0) : -1.0,
            .best = showBest
                ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "best %1")).arg(ieltsBand(module.best))
                : QString(),
            .gap = !gap
                ? QString()
                : (*gap > 0
                        ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 to go")).arg(ieltsBand(gap))
                        : testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Reached"))),
            .gapTone = gap && *gap > 0 ? coral : blue,
        });
    }
    // An exam day that has passed or is not set shows a dash, while the day itself shows "0".
    // `examLabel` still receives the raw count, negative or missing, and chooses its own words.
    return {
        .target = ieltsBand(progress.targetBand),
        .overall = ieltsBand(progress.overallBand),
        .hasOverall = progress.overallBand.has_value(),
        .days = days && *days >= 0 ? QString::number(*days) : QStringLiteral("—"),
        .examLabel = examLabel(days, language),
        .modules = modules,
    };
}

} // namespace qv::tests
