#include "features/exams/test_entries.h"

#include "features/exams/results_rules.h"
#include "ui/kit_format.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace qv::tests {

namespace {

const QString green = QStringLiteral("#1FA67A");
const QString amber = QStringLiteral("#E29B1E");
const QString coral = QStringLiteral("#FF7E6B");
const QString grey = QStringLiteral("#A19EB3");
const QString violet = QStringLiteral("#6A5ACD");
const QString blue = QStringLiteral("#1B9BC0");
const QString red = QStringLiteral("#E5484D");

QString testsText(Language language, const char *source)
{
    return textIn(language, "qv::Tests", source);
}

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

QVariant timeOrNull(const std::optional<QDateTime> &time)
{
    return time ? QVariant(*time) : QVariant();
}

} // namespace

QVariantMap testEntry(const MyTest &test, const QDateTime &now, Language language)
{
    const bool upcoming = test.windowStartAt && *test.windowStartAt > now;
    const bool available = test.canStart || test.inProgressAttemptId.has_value();
    const TestStatus status = rowStatus(test, now, language);
    const TestPill pill = cardPill(test, now, language);
    QString statusTone = grey;
    if (status.tone == StatusTone::Upcoming)
        statusTone = amber;
    else if (status.tone == StatusTone::Available)
        statusTone = blue;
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
        pillIcon = QStringLiteral("all_inclusive_rounded");
    }
    // The row's date tile: the opening when upcoming or without an end,
    // else the end.
    const std::optional<QDateTime> tileDate
        = (upcoming || !test.windowEndAt) ? test.windowStartAt : test.windowEndAt;
    QStringList meta{questionsText(test.questionCount, language), marksText(test.totalMarks, language)};
    if (test.timeLimitMinutes)
        meta.append(minutesText(*test.timeLimitMinutes, language));
    if (test.attemptsAllowed > 1)
        meta.append(attemptsUsedText(test.attemptsUsed, test.attemptsAllowed, language));
    QStringList rowCounts{questionsText(test.questionCount, language)};
    if (test.timeLimitMinutes)
        rowCounts.append(minutesText(*test.timeLimitMinutes, language));
    return {
        {QStringLiteral("testId"), test.testId},
        {QStringLiteral("title"), test.title},
        {QStringLiteral("description"), test.description.value_or(QString()).trimmed()},
        {QStringLiteral("live"), test.mode == QLatin1String("LIVE")},
        {QStringLiteral("inProgress"), test.inProgressAttemptId.has_value()},
        {QStringLiteral("available"), available},
        {QStringLiteral("upcoming"), upcoming},
        {QStringLiteral("pillText"), pill.text},
        {QStringLiteral("pillTone"), pillTone},
        {QStringLiteral("pillIcon"), pillIcon},
        {QStringLiteral("statusText"), status.text},
        {QStringLiteral("statusTone"), statusTone},
        {QStringLiteral("statusKey"),
            (available || upcoming ? QStringLiteral("status-") : QStringLiteral("blocked-")) + test.testId},
        {QStringLiteral("tileDate"), timeOrNull(tileDate)},
        {QStringLiteral("tileTone"), upcoming ? amber : (available ? violet : grey)},
        {QStringLiteral("meta"), meta},
        {QStringLiteral("rowCounts"), rowCounts.join(QStringLiteral(" · "))},
        {QStringLiteral("lineCounts"), lineCounts(test, language)},
        {QStringLiteral("deskStatus"), deskStatus(test, now, language)},
        {QStringLiteral("deskMeta"), meta.mid(0, test.timeLimitMinutes ? 3 : 2).join(QStringLiteral(" · "))},
        {QStringLiteral("blockedText"), blockedReason(test, language)},
        {QStringLiteral("latestAttemptId"), test.latestAttemptId.value_or(QString())},
        // The start sheet.
        {QStringLiteral("questionCount"), test.questionCount},
        {QStringLiteral("marks"), formatNumber(test.totalMarks)},
        {QStringLiteral("minutes"),
            test.timeLimitMinutes ? QString::number(*test.timeLimitMinutes) : QString()},
        {QStringLiteral("timerRule"),
            test.timeLimitMinutes ? testsText(language,
                QT_TRANSLATE_NOOP("qv::Tests", "The timer runs for %1 minutes, even if you leave the app."))
                                        .arg(*test.timeLimitMinutes)
                                  : QString()},
    };
}

QVariantMap attemptEntry(const AttemptSummary &attempt, Language language)
{
    const bool scored = attempt.resultVisible && attempt.score.has_value();
    const double percent = scored ? percentOf(*attempt.score, attempt.maxScore) : 0;
    return {
        {QStringLiteral("attemptId"), attempt.attemptId},
        {QStringLiteral("title"), attempt.testTitle},
        {QStringLiteral("line"), attemptLine(attempt, language)},
        {QStringLiteral("resultVisible"), attempt.resultVisible},
        {QStringLiteral("scored"), scored},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("percentText"), QString::number(roundAway(percent))},
        {QStringLiteral("scoreText"),
            scored ? formatNumber(*attempt.score) + QLatin1Char('/') + formatNumber(attempt.maxScore)
                   : QString()},
        {QStringLiteral("tone"), scoreTone(percent)},
    };
}

QVariantMap heroEntry(const AttemptResult &result, Language language)
{
    const double percent = percentOf(result.score, result.maxScore);
    const Verdict verdict = verdictOf(percent);
    const QString tone
        = verdict == Verdict::Brilliant ? green : (verdict == Verdict::GoodEffort ? amber : coral);
    QVariantMap hero{
        {QStringLiteral("title"), result.testTitle},
        {QStringLiteral("percent"), percent},
        {QStringLiteral("score"),
            formatNumber(result.score) + QStringLiteral(" / ") + formatNumber(result.maxScore)},
        {QStringLiteral("verdict"), verdictText(verdict, language)},
        {QStringLiteral("tone"), tone},
        {QStringLiteral("confetti"), celebrates(result, percent)},
        {QStringLiteral("band"),
            result.band ? bandPillText(*result.band, result.bandScale, language) : QString()},
        {QStringLiteral("hasPassed"), result.passed.has_value()},
        {QStringLiteral("passed"), result.passed.value_or(false)},
        {QStringLiteral("passedText"),
            result.passed
                ? (*result.passed ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Passed"))
                                  : testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Not passed")))
                : QString()},
        {QStringLiteral("correct"), result.correctCount},
        {QStringLiteral("wrong"), result.wrongCount},
        {QStringLiteral("skipped"), result.unansweredCount},
    };
    return hero;
}

QVariantMap reviewEntry(const AttemptResult &result, int index, Language language)
{
    const QuestionResult &question = result.questions.at(index);
    const QuestionState state = stateOf(question);
    QString stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Right"));
    QString tone = green;
    if (state == QuestionState::Skipped) {
        stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Skipped"));
        tone = grey;
    } else if (state == QuestionState::Wrong) {
        stateText = testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Wrong"));
        tone = coral;
    }
    QVariantList lines;
    for (const AnswerLine &line : answerLines(question, language))
        lines.append(QVariantMap{{QStringLiteral("text"), line.text}, {QStringLiteral("good"), line.good},
            {QStringLiteral("mine"), line.mine}});
    return {
        {QStringLiteral("number"), QStringLiteral("Q%1").arg(index + 1)},
        {QStringLiteral("stateText"), stateText},
        {QStringLiteral("tone"), tone},
        {QStringLiteral("time"),
            question.timeSpentSeconds ? clockText(*question.timeSpentSeconds) : QString()},
        {QStringLiteral("marks"),
            testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 marks"))
                .arg(formatNumber(question.marksAwarded))},
        {QStringLiteral("passage"), question.passage.value_or(QString()).trimmed()},
        {QStringLiteral("text"), question.text},
        {QStringLiteral("changes"),
            question.answerChanges > 0 ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Changed %1×"))
                                             .arg(question.answerChanges)
                                       : QString()},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("explanation"), question.explanation.value_or(QString()).trimmed()},
    };
}

QVariantMap topicEntry(const TopicAccuracy &topic, Language language)
{
    return {
        {QStringLiteral("title"), topicTitle(topic.title, language)},
        {QStringLiteral("path"), topic.path.join(QStringLiteral(" › "))},
        {QStringLiteral("strength"), strengthLabel(topic.strength, language)},
        {QStringLiteral("tone"), strengthTone(topic.strength)},
        {QStringLiteral("share"), std::clamp(topic.scorePercent / 100, 0.0, 1.0)},
        {QStringLiteral("right"), rightText(topic.correct, topic.questionCount, language)},
    };
}

QVariantList weakTopicEntries(const QList<TopicAccuracy> &topics, Language language)
{
    QVariantList entries;
    for (const TopicAccuracy &topic : topics) {
        const bool linked = !topic.courseLinks.isEmpty();
        QString route;
        if (linked) {
            const CourseLink &link = topic.courseLinks.first();
            route = QStringLiteral("/subject/") + QString::fromLatin1(QUrl::toPercentEncoding(link.subjectId))
                + QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(link.courseId));
        }
        entries.append(QVariantMap{
            {QStringLiteral("title"), topicTitle(topic.title, language)},
            {QStringLiteral("under"),
                linked ? topic.courseLinks.first().label()
                       : rightText(topic.correct, topic.questionCount, language)},
            {QStringLiteral("route"), route},
        });
    }
    return entries;
}

QVariantMap analysisEntry(const AttemptAnalysis &analysis, Language language)
{
    const TestStanding &standing = analysis.standing;
    const QString maximum = formatNumber(analysis.maxScore);
    const auto bar = [&](const QString &label, double value, const QString &tone) {
        return QVariantMap{
            {QStringLiteral("label"), label},
            {QStringLiteral("tone"), tone},
            {QStringLiteral("share"), shareOf(value, analysis.maxScore)},
            {QStringLiteral("value"), oneDecimal(value) + QStringLiteral(" / ") + maximum},
            {QStringLiteral("spoken"),
                label + QLatin1Char(' ') + formatNumber(value) + QStringLiteral(" / ") + maximum},
        };
    };
    QVariantList topics;
    for (const TopicAccuracy &topic : analysis.topics)
        topics.append(topicEntry(topic, language));
    QVariantList difficulties;
    for (const DifficultyAccuracy &entry : analysis.difficulties)
        difficulties.append(QVariantMap{
            {QStringLiteral("name"), difficultyLabel(entry.difficulty, language)},
            {QStringLiteral("tone"), strengthTone(entry.strength)},
            {QStringLiteral("share"), std::clamp(entry.scorePercent / 100, 0.0, 1.0)},
            {QStringLiteral("right"), rightText(entry.correct, entry.questionCount, language)},
        });
    QVariantList slowest;
    for (const QuestionInsight &insight : analysis.slowestQuestions)
        slowest.append(QVariantMap{
            {QStringLiteral("number"), QStringLiteral("Q%1").arg(insight.number)},
            {QStringLiteral("text"), insight.text},
            {QStringLiteral("mark"),
                !insight.isAnswered
                    ? QStringLiteral("skipped")
                    : (insight.isCorrect ? QStringLiteral("right") : QStringLiteral("wrong"))},
            {QStringLiteral("time"), clockText(insight.seconds.value_or(0))},
        });
    return {
        {QStringLiteral("participants"), participantsText(standing.of, language)},
        {QStringLiteral("rank"), QString::number(standing.rank)},
        {QStringLiteral("rankCaption"), rankCaption(standing.rank, standing.of, language)},
        {QStringLiteral("percentile"), oneDecimal(standing.percentile)},
        {QStringLiteral("accuracy"),
            analysis.accuracy ? oneDecimal(*analysis.accuracy) + QLatin1Char('%') : QStringLiteral("—")},
        {QStringLiteral("timeTaken"),
            analysis.timeTakenSeconds
                ? timeTakenText(*analysis.timeTakenSeconds, analysis.timeLimitSeconds, language)
                : QString()},
        {QStringLiteral("bars"),
            QVariantList{
                bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "You")), analysis.score, violet),
                bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Class average")),
                    standing.averageScore, grey),
                bar(testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Topper")), standing.topperScore,
                    blue)}},
        {QStringLiteral("topics"), topics},
        {QStringLiteral("weakTopics"), weakTopicEntries(analysis.weakTopics, language)},
        {QStringLiteral("difficulties"), difficulties},
        {QStringLiteral("timeRecorded"), analysis.timeRecorded},
        {QStringLiteral("slowest"), slowest},
        {QStringLiteral("changed"), changedAnswersText(analysis.changedAnswerCount, language)},
    };
}

QVariantMap progressEntry(const TestProgress &progress, Language language)
{
    const auto average = [](const std::optional<double> &value, const QString &suffix) {
        return value ? oneDecimal(*value) + suffix : QStringLiteral("—");
    };
    QVariantList chart;
    QStringList spoken;
    for (const TrendPoint &point : progress.trend) {
        chart.append(QVariantMap{{QStringLiteral("score"), point.scorePercent},
            {QStringLiteral("average"), point.averageScorePercent},
            {QStringLiteral("topper"), point.topperScorePercent}});
        spoken.append(oneDecimal(point.scorePercent) + QLatin1Char('%'));
    }
    QVariantList subjects;
    for (const SubjectTrend &subject : progress.subjects) {
        QVariantList bars;
        const QList<double> shown = subject.points.mid(std::max<qsizetype>(0, subject.points.size() - 12));
        for (double point : shown)
            bars.append(std::max(3.0, 28 * std::clamp(point / 100, 0.0, 1.0)));
        subjects.append(QVariantMap{
            {QStringLiteral("title"), topicTitle(subject.title, language)},
            {QStringLiteral("right"), rightText(subject.correct, subject.questionCount, language)},
            {QStringLiteral("bars"), bars},
            {QStringLiteral("score"), oneDecimal(subject.scorePercent) + QLatin1Char('%')},
            {QStringLiteral("tone"), strengthTone(subject.strength)},
        });
    }
    QVariantList weakRows;
    for (const TopicAccuracy &topic : progress.weakTopics)
        weakRows.append(topicEntry(topic, language));
    QVariantList recent;
    for (qsizetype index = progress.trend.size() - 1; index >= 0 && recent.size() < 10; --index) {
        const TrendPoint &point = progress.trend.at(index);
        recent.append(QVariantMap{
            {QStringLiteral("attemptId"), point.attemptId},
            {QStringLiteral("title"), point.testTitle},
            {QStringLiteral("rank"), rankCaption(point.rank, point.of, language)},
            {QStringLiteral("score"),
                formatNumber(std::round(point.scorePercent * 10) / 10) + QLatin1Char('%')},
        });
    }
    return {
        {QStringLiteral("taken"), testsTakenText(progress.testsTaken, progress.testsAssigned, language)},
        {QStringLiteral("averageScore"), average(progress.averageScorePercent, QStringLiteral("%"))},
        {QStringLiteral("averageRank"), average(progress.averageRank, QString())},
        {QStringLiteral("averagePercentile"), average(progress.averagePercentile, QString())},
        {QStringLiteral("chart"), chart},
        {QStringLiteral("chartSpoken"),
            testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Score trend")) + QStringLiteral(": ")
                + spoken.join(QStringLiteral(", "))},
        {QStringLiteral("subjects"), subjects},
        {QStringLiteral("weakRows"), weakRows},
        {QStringLiteral("weakBox"), weakTopicEntries(progress.weakTopics.mid(0, 3), language)},
        {QStringLiteral("recent"), recent},
    };
}

QVariantMap ieltsEntry(const IeltsProgress &progress, const QDateTime &today, Language language)
{
    const std::optional<qint64> days = progress.daysLeft(today);
    QVariantList modules;
    for (const IeltsModule &module : progress.modules) {
        const std::optional<double> gap = ieltsGap(progress.targetBand, module.latest);
        const bool showBest = module.best && (!module.latest || *module.best != *module.latest);
        modules.append(QVariantMap{
            {QStringLiteral("code"), module.module},
            {QStringLiteral("name"), moduleName(module.module, language)},
            {QStringLiteral("latest"), ieltsBand(module.latest)},
            {QStringLiteral("fill"), module.latest ? std::clamp(*module.latest / 9, 0.0, 1.0) : 0.0},
            {QStringLiteral("mark"),
                progress.targetBand ? std::clamp(*progress.targetBand / 9, 0.0, 1.0) : -1.0},
            {QStringLiteral("best"),
                showBest ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "best %1"))
                               .arg(ieltsBand(module.best))
                         : QString()},
            {QStringLiteral("gap"),
                !gap ? QString()
                     : (*gap > 0 ? testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "%1 to go"))
                                       .arg(ieltsBand(gap))
                                 : testsText(language, QT_TRANSLATE_NOOP("qv::Tests", "Reached")))},
            {QStringLiteral("gapTone"), gap && *gap > 0 ? coral : blue},
        });
    }
    return {
        {QStringLiteral("target"), ieltsBand(progress.targetBand)},
        {QStringLiteral("overall"), ieltsBand(progress.overallBand)},
        {QStringLiteral("hasOverall"), progress.overallBand.has_value()},
        {QStringLiteral("days"), days && *days >= 0 ? QString::number(*days) : QStringLiteral("—")},
        {QStringLiteral("examLabel"), examLabel(days, language)},
        {QStringLiteral("modules"), modules},
    };
}

} // namespace qv::tests
