/*
 * Turns the hub's JSON into the live-test records, one fromJson() for each kind. A snapshot nests
 * the others: its question, reveal and result are read by their own readers, and a question reads
 * its options the same way. Ids are taken in their text form so that records can be matched by
 * comparing strings, and words such as states and types are upper-cased so that the rules can
 * compare them exactly. Each reader fills a local record, so a value that throws leaves the caller
 * with nothing half-read.
 */
#include "live_test/live_test_models.h"

#include "api/model_reading.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A value in its text form, "null" for null and absent.
QString liveTextForm(const QJsonValue &value)
{
    // Two records that both lack an id therefore both carry "null", and compare as equal.
    return read::textForm(value).value_or(u"null"_s);
}

// A text or none, upper-cased, with the default when none.
QString liveUpperText(const QJsonObject &json, QStringView key, const QString &fallback)
{
    // toUpper() ignores the system's locale, so "running" becomes "RUNNING" on a Turkish system
    // too. An unknown word is kept, upper-cased, and left to the code that compares it.
    return read::text(json, key, fallback).toUpper();
}

// A list whose items are taken in their text form (a null item as "null");
// null gives an empty list and any other kind fails the record.
QStringList liveStrings(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    // QJsonObject gives an undefined value for a missing key and a null one for an explicit null,
    // so both are asked for.
    if (value.isNull() || value.isUndefined())
        return {};
    // A bare text or number is not taken as a list of one.
    if (!value.isArray())
        read::fail(key, "a list");
    QStringList texts;
    const QJsonArray items = value.toArray();
    texts.reserve(items.size());
    for (const QJsonValue &item : items)
        texts.append(liveTextForm(item));
    return texts;
}

// True for the JSON literal true only.
bool trueOnly(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    // The text "true" and the number 1 both give false here, without failing the record.
    return value.isBool() && value.toBool();
}

} // namespace

LiveOption LiveOption::fromJson(const QJsonObject &json)
{
    LiveOption option;
    option.id = liveTextForm(json.value(u"id"));
    // Unlike the id, a missing text becomes empty, so that no option is shown as "null".
    option.text = read::textForm(json.value(u"text")).value_or(QString());
    return option;
}

LiveQuestion LiveQuestion::fromJson(const QJsonObject &json)
{
    LiveQuestion question;
    question.index = read::count(json, u"index");
    question.total = read::count(json, u"total");
    question.questionId = liveTextForm(json.value(u"questionId"));
    question.text = read::text(json, u"text");
    question.type = liveUpperText(json, u"type", u"MCQ_SINGLE"_s);
    const QJsonValue options = json.value(u"options");
    // A missing or null list leaves the options empty; an object or a text in its place fails the
    // question.
    if (options.isArray()) {
        question.options = read::recordList<LiveOption>(options);
    } else if (!options.isNull() && !options.isUndefined()) {
        read::fail(u"options", "a list");
    }
    question.timeLimitMs = read::count(json, u"timeLimitMs");
    // Not kept, but a value of the wrong kind still fails the question.
    read::count(json, u"serverStartTs");
    question.deadlineTs = read::count(json, u"deadlineTs");
    // Upper case matters here: livePictureAddress() compares the kind with "IMAGE" exactly.
    if (const std::optional<QString> kind = read::optText(json, u"mediaKind"))
        question.mediaKind = kind->toUpper();
    question.mediaUrl = read::optText(json, u"mediaUrl");
    question.passage = read::optText(json, u"passage");
    return question;
}

LiveRevealed LiveRevealed::fromJson(const QJsonObject &json)
{
    LiveRevealed revealed;
    revealed.questionId = liveTextForm(json.value(u"questionId"));
    revealed.correctOptionIds = liveStrings(json, u"correctOptionIds");
    // Kept optional so that a right answer of 0 stays apart from no numeric answer.
    // LiveRevealed::answered() leans on the same difference in `yourNumeric`.
    revealed.correctValue = read::optStrictAmount(json, u"correctValue");
    revealed.yourOptionIds = liveStrings(json, u"yourOptionIds");
    revealed.yourNumeric = read::optStrictAmount(json, u"yourNumeric");
    revealed.correct = trueOnly(json, u"correct");
    revealed.points = read::count(json, u"points");
    revealed.score = read::count(json, u"score");
    revealed.rank = read::count(json, u"rank");
    revealed.of = read::count(json, u"of");
    return revealed;
}

LiveFinished LiveFinished::fromJson(const QJsonObject &json)
{
    LiveFinished finished;
    finished.points = read::count(json, u"points");
    finished.rank = read::count(json, u"rank");
    finished.of = read::count(json, u"of");
    finished.badge = liveUpperText(json, u"badge", u"BRONZE"_s);
    finished.correct = read::count(json, u"correct");
    finished.wrong = read::count(json, u"wrong");
    return finished;
}

LiveSnapshot LiveSnapshot::fromJson(const QJsonObject &json)
{
    LiveSnapshot snapshot;
    // Read and dropped: the caller knows which session it joined.
    liveTextForm(json.value(u"sessionId"));
    snapshot.title = read::text(json, u"title");
    snapshot.status = liveUpperText(json, u"status", u"LOBBY"_s);
    snapshot.questionCount = read::count(json, u"questionCount");
    snapshot.secondsPerQuestion = read::count(json, u"secondsPerQuestion");
    snapshot.serverNow = read::count(json, u"serverNow");
    snapshot.questionState = liveUpperText(json, u"questionState", u"NONE"_s);
    snapshot.score = read::count(json, u"score");
    snapshot.question = read::recordIfObject<LiveQuestion>(json, u"question");
    const QJsonValue answer = json.value(u"myAnswer");
    // An empty object counts as an answer too, so `hasMyAnswer`, not the option list, tells
    // whether the student answered.
    if (answer.isObject()) {
        const QJsonObject mine = answer.toObject();
        snapshot.hasMyAnswer = true;
        snapshot.myOptionIds = liveStrings(mine, u"optionIds");
        snapshot.myNumeric = read::optStrictAmount(mine, u"numeric");
    }
    snapshot.revealed = read::recordIfObject<LiveRevealed>(json, u"revealed");
    snapshot.finished = read::recordIfObject<LiveFinished>(json, u"finished");
    return snapshot;
}

} // namespace qv
