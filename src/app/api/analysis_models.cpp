/*
 * Turns JSON answers about test results and IELTS progress into plain value types, and derives a
 * course label, the days left to an exam and whether there is progress to show. The nesting
 * follows the JSON: an attempt or progress record reads its own fields through the read helpers
 * and hands nested objects to the fromJson of their type. Some reads drop their result, so the
 * field is looked at but has no place in the type. The readers share no state, so a record can be
 * read in any order and on its own.
 */
#include "api/analysis_models.h"

#include "api/model_reading.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// QJsonObject::value gives Undefined for a missing key and Null for a written null. Both are
// tested so that {} and {"path": null} are treated alike.
bool isNull(const QJsonValue &value)
{
    return value.isNull() || value.isUndefined();
}

// Topics, difficulty levels and subject trends share this one table, so the same server text
// cannot mean different strengths in different records.
TopicStrength strengthOf(const QJsonObject &json)
{
    return read::exactEnum(json, u"strength",
        {{u"STRONG", TopicStrength::strong}, {u"NEEDS_WORK", TopicStrength::needsWork}},
        TopicStrength::average);
}

// The items of a list that may be absent; a present value that is no list
// fails the record.
QJsonArray listOrEmpty(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (isNull(value))
        return {};
    // This must come before toArray, which turns a value of another type into an empty array
    // without complaint: {"path": "x"} would then read as no path at all.
    if (!value.isArray())
        read::fail(key, "a list");
    return value.toArray();
}

} // namespace

QString CourseLink::label() const
{
    QStringList parts;
    // A missing unit title becomes an empty string here and is dropped with the other empty ones,
    // so no separator is left dangling: "Maths", "" and "Algebra" give "Maths › Algebra". With all
    // three empty the label is empty too.
    for (const QString &title : {courseTitle, subjectTitle, unitTitle.value_or(QString())}) {
        if (!title.isEmpty())
            parts.append(title);
    }
    return parts.join(u" › "_s);
}

CourseLink CourseLink::fromJson(const QJsonObject &json)
{
    CourseLink link;
    link.courseId = read::text(json, u"courseId");
    link.courseTitle = read::text(json, u"courseTitle");
    link.subjectId = read::text(json, u"subjectId");
    link.subjectTitle = read::text(json, u"subjectTitle");
    // The unit's id is read but not kept, so a link can name its unit but not identify it.
    read::optText(json, u"unitId");
    link.unitTitle = read::optText(json, u"unitTitle");
    return link;
}

TestStanding TestStanding::fromJson(const QJsonObject &json)
{
    TestStanding standing;
    standing.rank = read::looseCount(json, u"rank");
    standing.of = read::looseCount(json, u"of");
    standing.percentile = read::amount(json, u"percentile");
    standing.averageScore = read::amount(json, u"averageScore");
    standing.topperScore = read::amount(json, u"topperScore");
    read::optCount(json, u"averageTimeSeconds");
    return standing;
}

TopicAccuracy TopicAccuracy::fromJson(const QJsonObject &json)
{
    TopicAccuracy topic;
    read::optText(json, u"nodeId");
    topic.title = read::text(json, u"title");
    // An absent path goes to textList as an empty list instead of null, and a path of another type
    // has already failed in listOrEmpty.
    topic.path = read::textList(QJsonValue(listOrEmpty(json, u"path")));
    topic.questionCount = read::looseCount(json, u"questionCount");
    read::looseCount(json, u"attempted");
    topic.correct = read::looseCount(json, u"correct");
    // Not kept: users of a topic work with scorePercent and the counts instead.
    read::amountOrNone(json, u"accuracy");
    topic.scorePercent = read::amount(json, u"scorePercent");
    topic.strength = strengthOf(json);
    topic.courseLinks = read::recordList<CourseLink>(json, u"courseLinks");
    return topic;
}

DifficultyAccuracy DifficultyAccuracy::fromJson(const QJsonObject &json)
{
    DifficultyAccuracy level;
    level.difficulty = read::optText(json, u"difficulty");
    level.questionCount = read::looseCount(json, u"questionCount");
    level.correct = read::looseCount(json, u"correct");
    level.scorePercent = read::amount(json, u"scorePercent");
    level.strength = strengthOf(json);
    return level;
}

QuestionInsight QuestionInsight::fromJson(const QJsonObject &json)
{
    QuestionInsight insight;
    read::optText(json, u"questionId");
    insight.number = read::looseCount(json, u"number");
    insight.text = read::text(json, u"text");
    insight.isAnswered = read::flag(json, u"isAnswered");
    insight.isCorrect = read::flag(json, u"isCorrect");
    insight.seconds = read::optCount(json, u"seconds");
    return insight;
}

AttemptAnalysis AttemptAnalysis::fromJson(const QJsonObject &json)
{
    AttemptAnalysis analysis;
    read::optText(json, u"attemptId");
    analysis.score = read::amount(json, u"score");
    analysis.maxScore = read::amount(json, u"maxScore");
    analysis.accuracy = read::amountOrNone(json, u"accuracy");
    analysis.timeTakenSeconds = read::optCount(json, u"timeTakenSeconds");
    analysis.timeLimitSeconds = read::optCount(json, u"timeLimitSeconds");
    // The argument of value_or is evaluated even when a standing is present.
    // TestStanding::fromJson must therefore accept an empty object: a field made mandatory there
    // would break every analysis, not just those without a standing.
    analysis.standing = read::record<TestStanding>(json, u"standing").value_or(TestStanding::fromJson({}));
    // Not kept, but a malformed subject still breaks the answer.
    read::recordList<TopicAccuracy>(json, u"subjects");
    // The weak topics are a list of their own from the server, not a selection made from topics,
    // so nothing here ensures that a weak topic also appears in topics.
    analysis.topics = read::recordList<TopicAccuracy>(json, u"topics");
    analysis.weakTopics = read::recordList<TopicAccuracy>(json, u"weakTopics");
    analysis.difficulties = read::recordList<DifficultyAccuracy>(json, u"difficulties");
    analysis.timeRecorded = read::flag(json, u"timeRecorded");
    analysis.slowestQuestions = read::recordList<QuestionInsight>(json, u"slowestQuestions");
    analysis.changedAnswerCount = read::looseCount(json, u"changedAnswerCount");
    return analysis;
}

TrendPoint TrendPoint::fromJson(const QJsonObject &json)
{
    TrendPoint point;
    point.attemptId = read::text(json, u"attemptId");
    point.testTitle = read::text(json, u"testTitle");
    // The time is not kept, so a trend cannot be sorted again by date later; its points have only
    // their place in the list.
    read::moment(json, u"submittedAt");
    point.scorePercent = read::amount(json, u"scorePercent");
    point.rank = read::looseCount(json, u"rank");
    point.of = read::looseCount(json, u"of");
    read::amount(json, u"percentile");
    point.averageScorePercent = read::amount(json, u"averageScorePercent");
    point.topperScorePercent = read::amount(json, u"topperScorePercent");
    return point;
}

SubjectTrend SubjectTrend::fromJson(const QJsonObject &json)
{
    SubjectTrend subject;
    subject.title = read::text(json, u"title");
    subject.questionCount = read::looseCount(json, u"questionCount");
    subject.correct = read::looseCount(json, u"correct");
    subject.scorePercent = read::amount(json, u"scorePercent");
    subject.strength = strengthOf(json);
    const QJsonArray points = listOrEmpty(json, u"points");
    for (const QJsonValue &point : points) {
        // Each point is reduced to its score, and items that are no objects are skipped: scores
        // 40, null, 60 give two points, 40 and 60. An index in points therefore need not match the
        // index in the server's list.
        if (point.isObject())
            subject.points.append(read::amount(point.toObject(), u"scorePercent"));
    }
    return subject;
}

TestProgress TestProgress::fromJson(const QJsonObject &json)
{
    TestProgress progress;
    progress.testsAssigned = read::looseCount(json, u"testsAssigned");
    progress.testsTaken = read::looseCount(json, u"testsTaken");
    // These averages stay empty when there is no value, which keeps "no result yet" apart from a
    // real average of 0.
    progress.averageScorePercent = read::amountOrNone(json, u"averageScorePercent");
    progress.averageRank = read::amountOrNone(json, u"averageRank");
    progress.averagePercentile = read::amountOrNone(json, u"averagePercentile");
    progress.trend = read::recordList<TrendPoint>(json, u"trend");
    progress.subjects = read::recordList<SubjectTrend>(json, u"subjects");
    progress.weakTopics = read::recordList<TopicAccuracy>(json, u"weakTopics");
    return progress;
}

IeltsBandPoint IeltsBandPoint::fromJson(const QJsonObject &json)
{
    IeltsBandPoint point;
    point.band = read::strictAmount(json, u"band");
    // A point without a time gets the moment of reading, so reading the same JSON twice can give
    // two different times.
    point.at = read::strictMoment(json, u"at").value_or(QDateTime::currentDateTime());
    point.title = read::optText(json, u"title");
    return point;
}

IeltsModule IeltsModule::fromJson(const QJsonObject &json)
{
    IeltsModule module;
    module.module = read::text(json, u"module");
    // Latest and best come from the server and are not worked out from points, so they can be set
    // while points is empty.
    module.latest = read::optStrictAmount(json, u"latest");
    module.best = read::optStrictAmount(json, u"best");
    const QJsonArray points = listOrEmpty(json, u"points");
    for (const QJsonValue &point : points) {
        // Points whose band is missing, null or a text such as "6.5" are dropped here, before the
        // strict read sees them. One such point costs only itself and not the whole module.
        if (point.isObject() && point.toObject().value(u"band").isDouble())
            module.points.append(IeltsBandPoint::fromJson(point.toObject()));
    }
    return module;
}

std::optional<qint64> IeltsProgress::daysLeft(const QDateTime &today) const
{
    if (!examDate)
        return std::nullopt;
    const std::optional<QDateTime> moment = parseIsoDateTime(*examDate);
    if (!moment)
        return std::nullopt;
    // The exam's own calendar day: in UTC when the text names a zone, as
    // written otherwise (a text without zone already reads as local time).
    const QStringView time = QStringView(*examDate).mid(10);
    // The first 10 characters, the calendar date, are skipped because their dashes would pass for
    // an offset such as "-05:00". A text with only a date leaves nothing to search and counts as
    // having no zone.
    const bool zoned
        = time.endsWith(u'Z') || time.endsWith(u'z') || time.contains(u'+') || time.contains(u'-');
    // With a zone the day can shift: 02:00 on the 10th at +05:30 is 20:30 on the 9th in UTC, so
    // the exam day is the 9th.
    const QDate examDay = zoned ? moment->toUTC().date() : moment->date();
    // Only dates are compared, so the time of day in `today` plays no part: at 23:59 on the eve of
    // the exam the result is still 1, and on the day itself 0.
    return today.date().daysTo(examDay);
}

bool IeltsProgress::hasAny() const
{
    // An overall band alone does not count, nor does a module that has a latest or best band but
    // no points.
    if (targetBand || examDate)
        return true;
    return std::any_of(
        modules.begin(), modules.end(), [](const IeltsModule &m) { return !m.points.isEmpty(); });
}

IeltsProgress IeltsProgress::fromJson(const QJsonObject &json)
{
    IeltsProgress progress;
    progress.targetBand = read::optStrictAmount(json, u"targetBand");
    progress.examDate = read::optText(json, u"examDate");
    progress.overallBand = read::optStrictAmount(json, u"overallBand");
    progress.modules = read::recordList<IeltsModule>(QJsonValue(listOrEmpty(json, u"modules")));
    return progress;
}

} // namespace qv
