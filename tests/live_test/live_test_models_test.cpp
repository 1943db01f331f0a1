/*
 * Checks how live-test records are read from JSON and how the hub's pushes become events. The
 * reading is lenient about what is absent: a missing or null field gets a default, and states,
 * types and badges are raised to upper case. It is strict about wrong kinds, such as text where a
 * number belongs, which throw ModelReadException. Events are built from the same records, so a bad
 * field inside a push throws as well, while a push without a usable argument gives no event.
 */
#include "api/live_models.h"
#include "api/model_reading.h"
#include "json_literal.h"
#include "live_test/live_test_events.h"
#include "live_test/live_test_models.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::jsonObject;

namespace {

// Whole numbers are truncated; a number sent as text fails the record,
// whichever record reads it.
TEST(LiveTestRecords, WholeNumbersTruncateAndTextFails)
{
    // Each reader parses a whole record and returns one number from it, so the same five checks
    // run on every row. `key` has to be the JSON name of the field that its lambda returns.
    const struct
    {
        const char *name;
        std::function<qint64(const QJsonObject &)> read;
        const char *key;
    } readers[] = {
        {"invite questionCount",
            [](const QJsonObject &j) { return LiveTestInvite::fromJson(j).questionCount; }, "questionCount"},
        {"snapshot questionCount",
            [](const QJsonObject &j) { return LiveSnapshot::fromJson(j).questionCount; }, "questionCount"},
        {"snapshot serverNow", [](const QJsonObject &j) { return LiveSnapshot::fromJson(j).serverNow; },
            "serverNow"},
        {"question timeLimitMs", [](const QJsonObject &j) { return LiveQuestion::fromJson(j).timeLimitMs; },
            "timeLimitMs"},
        {"reveal rank", [](const QJsonObject &j) { return LiveRevealed::fromJson(j).rank; }, "rank"},
        {"result wrong", [](const QJsonObject &j) { return LiveFinished::fromJson(j).wrong; }, "wrong"},
    };
    for (const auto &reader : readers) {
        SCOPED_TRACE(reader.name);
        const QString key = QString::fromLatin1(reader.key);
        EXPECT_EQ(reader.read(QJsonObject{{key, 3.9}}), 3);
        // Truncation goes towards zero: -3.9 becomes -3, where rounding down would give -4.
        EXPECT_EQ(reader.read(QJsonObject{{key, -3.9}}), -3);
        EXPECT_EQ(reader.read(QJsonObject{}), 0);
        EXPECT_EQ(reader.read(QJsonObject{{key, QJsonValue::Null}}), 0);
        EXPECT_THROW(reader.read(QJsonObject{{key, u"3"_s}}), ModelReadException);
    }
}

TEST(LiveTestRecords, SnapshotDefaultsAndCase)
{
    const LiveSnapshot bare = LiveSnapshot::fromJson(QJsonObject{});
    EXPECT_EQ(bare.status, u"LOBBY"_s);
    EXPECT_EQ(bare.questionState, u"NONE"_s);
    EXPECT_EQ(bare.serverNow, 0);
    EXPECT_FALSE(bare.question);
    EXPECT_FALSE(bare.hasMyAnswer);

    const LiveSnapshot running = LiveSnapshot::fromJson(jsonObject(
        R"({"status":"running","questionState":"open","question":"q","revealed":[1],"finished":7})"));
    EXPECT_EQ(running.status, u"RUNNING"_s);
    EXPECT_EQ(running.questionState, u"OPEN"_s);
    // Anything but an object is no record, and no failure.
    EXPECT_FALSE(running.question);
    EXPECT_FALSE(running.revealed);
    EXPECT_FALSE(running.finished);

    const struct
    {
        const char *myAnswer;
        QStringList options;
        // Optional, so that no numeric answer stays distinct from an answer of zero.
        std::optional<double> numeric;
        bool has;
    } answers[] = {
        {R"({"myAnswer":{"optionIds":["a",2,null]}})", {u"a"_s, u"2"_s, u"null"_s}, std::nullopt, true},
        {R"({"myAnswer":{"numeric":7}})", {}, 7.0, true},
        {R"({"myAnswer":null})", {}, std::nullopt, false},
        {R"({"myAnswer":"a"})", {}, std::nullopt, false},
    };
    // Ids are turned into text one by one, so 2 becomes "2" and null becomes "null", and none is
    // dropped. An object under `myAnswer` counts as an answer; null or plain text does not.
    for (const auto &c : answers) {
        SCOPED_TRACE(c.myAnswer);
        const LiveSnapshot read = LiveSnapshot::fromJson(jsonObject(c.myAnswer));
        EXPECT_EQ(read.myOptionIds, c.options);
        EXPECT_EQ(read.myNumeric, c.numeric);
        EXPECT_EQ(read.hasMyAnswer, c.has);
    }
    // Leniency ends inside the object: `optionIds` that is no list throws instead of reading as
    // empty, and a bad number in the nested question fails the whole snapshot.
    EXPECT_THROW(LiveSnapshot::fromJson(jsonObject(R"({"myAnswer":{"optionIds":"a"}})")), ModelReadException);
    EXPECT_THROW(
        LiveSnapshot::fromJson(jsonObject(R"({"question":{"serverStartTs":"soon"}})")), ModelReadException);
}

TEST(LiveTestRecords, QuestionsOptionsAndMedia)
{
    const LiveQuestion plain = LiveQuestion::fromJson(QJsonObject{});
    EXPECT_EQ(plain.type, u"MCQ_SINGLE"_s);
    EXPECT_FALSE(plain.multi());
    EXPECT_FALSE(plain.mediaKind);

    const LiveQuestion multi = LiveQuestion::fromJson(jsonObject(
        R"({"type":"mcq_multi","questionId":12,"options":[{"id":1,"text":null},"x",{"id":"b","text":"B"}],)"
        R"("mediaKind":"image","mediaUrl":"https://x/p.png","passage":"P"})"));
    EXPECT_TRUE(multi.multi());
    EXPECT_EQ(multi.questionId, u"12"_s);
    // Three entries were sent, but "x" is no object and is skipped; the other two keep their
    // order. The numeric id 1 becomes "1" and the null text becomes an empty one.
    ASSERT_EQ(multi.options.size(), 2);
    EXPECT_EQ(multi.options.at(0), (LiveOption{u"1"_s, QString()}));
    EXPECT_EQ(multi.options.at(1), (LiveOption{u"b"_s, u"B"_s}));
    EXPECT_EQ(multi.mediaKind, u"IMAGE"_s);
    EXPECT_EQ(multi.passage, u"P"_s);
    EXPECT_TRUE(LiveQuestion::fromJson(jsonObject(R"({"type":"numeric"})")).numeric());
    // An absent list gives no options, but an object in its place throws.
    EXPECT_THROW(LiveQuestion::fromJson(jsonObject(R"({"options":{"id":1}})")), ModelReadException);
    EXPECT_THROW(LiveQuestion::fromJson(jsonObject(R"({"serverStartTs":"soon"})")), ModelReadException);
}

TEST(LiveTestRecords, RevealsAndResults)
{
    // Only the JSON value true counts as correct; the text "true" and the number 1 do not. An
    // answer is judged by its presence, not its value: a numeric 0 counts as answered, an empty
    // list of ids does not.
    const struct
    {
        const char *json;
        bool correct;
        bool answered;
    } reveals[] = {
        {R"({"correct":"true","yourOptionIds":[]})", false, false},
        {R"({"correct":true,"yourNumeric":0})", true, true},
        {R"({"correct":1,"yourOptionIds":[3]})", false, true},
    };
    for (const auto &c : reveals) {
        SCOPED_TRACE(c.json);
        const LiveRevealed read = LiveRevealed::fromJson(jsonObject(c.json));
        EXPECT_EQ(read.correct, c.correct);
        EXPECT_EQ(read.answered(), c.answered);
    }
    EXPECT_EQ(
        LiveRevealed::fromJson(jsonObject(R"({"yourOptionIds":[3]})")).yourOptionIds, QStringList{u"3"_s});
    EXPECT_THROW(LiveRevealed::fromJson(jsonObject(R"({"correctValue":"2"})")), ModelReadException);

    EXPECT_EQ(LiveFinished::fromJson(QJsonObject{}).badge, u"BRONZE"_s);
    EXPECT_EQ(LiveFinished::fromJson(jsonObject(R"({"badge":"gold"})")).badge, u"GOLD"_s);
}

// The hub's pushes: a first argument that is no object is dropped, a
// question without the server's clock has 0, a cancellation needs nothing.
TEST(LiveTestRecords, PushedEvents)
{
    const auto question = liveTestEventOf(u"question"_s, {jsonObject(R"({"questionId":"q1"})")});
    // The event is optional and may hold any of several types, so both are checked before
    // std::get, which would throw on the wrong one.
    ASSERT_TRUE(question && std::holds_alternative<LiveQuestionEvent>(*question));
    EXPECT_EQ(std::get<LiveQuestionEvent>(*question).serverNow, 0);
    EXPECT_EQ(std::get<LiveQuestionEvent>(*question).question.questionId, u"q1"_s);

    // An array as first argument and no argument at all both give no event, without throwing.
    EXPECT_FALSE(liveTestEventOf(u"question"_s, {QJsonArray{1}}));
    EXPECT_FALSE(liveTestEventOf(u"revealed"_s, {}));
    const auto cancelled = liveTestEventOf(u"cancelled"_s, {});
    EXPECT_TRUE(cancelled && std::holds_alternative<LiveCancelledEvent>(*cancelled));
    const auto locked = liveTestEventOf(u"locked"_s, {QJsonObject{}});
    ASSERT_TRUE(locked && std::holds_alternative<LiveLockedEvent>(*locked));
    // The empty object is still an object, so the event is made; its missing id reads as the text
    // "null", not as an empty string.
    EXPECT_EQ(std::get<LiveLockedEvent>(*locked).questionId, u"null"_s);
    EXPECT_THROW(liveTestEventOf(u"question"_s, {jsonObject(R"({"serverNow":"now"})")}), ModelReadException);
}

} // namespace
