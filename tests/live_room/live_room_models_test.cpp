/*
 * Checks how the live room's JSON becomes models and how hub pushes become events. Two kinds of
 * bad input are kept apart: some wrong or missing values fall back to a default, are dropped or
 * become nullopt, while others throw ModelReadException. The tables give the same field in several
 * spellings and types to fix which is which. The hub test then runs pushes through
 * liveRoomEventOf, whose message event throws the same exception for a bad id.
 */
#include "api/model_reading.h"
#include "features/live_room/live_room_events.h"
#include "features/live_room/live_room_models.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A JSON document holds only an array or object at the top, so the value is wrapped in an array to
// be printed. An undefined value prints as null.
std::string roomTrace(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// The id is there because a message without one throws. An undefined kind leaves the key out
// altogether, so that row tests a missing field.
QJsonObject roomMessageJson(const QJsonValue &kind)
{
    return {{u"id"_s, u"m1"_s}, {u"kind"_s, kind}};
}

} // namespace

TEST(LiveRoomModels, MessageKindStaffAndPollStatus)
{
    // Each value is read twice, as a message's kind and as a poll's status. Letter case and
    // underscores do not count, so "St_aff" is staff. Numbers lose their fraction: 1.7 reads as 1,
    // which means staff for a kind and closed for a status. Anything unknown, true included, is
    // not staff and leaves the poll open.
    const struct
    {
        QJsonValue value;
        bool staff;
        bool open;
    } cases[] = {
        {u"STAFF"_s, true, true},
        {u"staff"_s, true, true},
        {u"St_aff"_s, true, true},
        {1, true, false},
        {1.7, true, false},
        {u"TEACHER"_s, false, true},
        {2, false, true},
        {true, false, true},
        {QJsonValue::Undefined, false, true},
        {u"CLOSED"_s, false, false},
        {u"closed"_s, false, false},
        {u"OPEN"_s, false, true},
        {0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(roomTrace(c.value));
        EXPECT_EQ(LiveMessage::fromJson(roomMessageJson(c.value)).staff, c.staff);
        EXPECT_EQ(LivePoll::fromJson({{u"id"_s, u"p"_s}, {u"status"_s, c.value}}).open, c.open);
    }
}

TEST(LiveRoomModels, TalkStatesAndEndReasons)
{
    // Numbers stand for states, 0 for Invited and 2 for Live. Unknown text, a wrong type or a
    // missing state reads as Ended, so an unreadable talk is not taken for a running one.
    const struct
    {
        QJsonValue state;
        LiveTalkState read;
    } states[] = {
        {u"LIVE"_s, LiveTalkState::Live},
        {u"live"_s, LiveTalkState::Live},
        {2, LiveTalkState::Live},
        {0, LiveTalkState::Invited},
        {4, LiveTalkState::Ended},
        {u"talking"_s, LiveTalkState::Ended},
        {true, LiveTalkState::Ended},
        {QJsonValue::Undefined, LiveTalkState::Ended},
    };
    for (const auto &c : states) {
        SCOPED_TRACE(roomTrace(c.state));
        EXPECT_EQ(LiveTalk::fromJson({{u"state"_s, c.state}}).state, c.read);
    }
    // Unlike the state, an unknown reason has no fallback value: 6 is Failed, while 7 and "bored"
    // give nullopt.
    const struct
    {
        QJsonValue reason;
        std::optional<LiveTalkEndReason> read;
    } reasons[] = {
        {u"CLASS_ENDED"_s, LiveTalkEndReason::ClassEnded},
        {u"classEnded"_s, LiveTalkEndReason::ClassEnded},
        {u"class_ended"_s, LiveTalkEndReason::ClassEnded},
        {u"TIME_OUT"_s, LiveTalkEndReason::Timeout},
        {6, LiveTalkEndReason::Failed},
        {7, std::nullopt},
        {u"bored"_s, std::nullopt},
    };
    for (const auto &c : reasons) {
        SCOPED_TRACE(roomTrace(c.reason));
        EXPECT_EQ(LiveTalk::fromJson({{u"endedReason"_s, c.reason}}).endedReason, c.read);
    }
    // Each reason's name reads back as that reason.
    for (int position = 0; position <= int(LiveTalkEndReason::Failed); ++position) {
        // The loop goes from 0 up to Failed, so it relies on the reasons having no gaps and Failed
        // being last. A reason added after Failed would not be tried here.
        const auto reason = LiveTalkEndReason(position);
        EXPECT_EQ(
            LiveTalk::fromJson({{u"endedReason"_s, liveTalkEndReasonName(reason)}}).endedReason, reason);
    }
    EXPECT_EQ(liveTalkEndReasonName(LiveTalkEndReason::ClassEnded), u"classEnded"_s);
}

TEST(LiveRoomModels, TalkNamesIdsAndEnding)
{
    const struct
    {
        QJsonValue name;
        QString read;
    } names[] = {
        {u"   "_s, u"Teacher"_s},
        {QJsonValue::Null, u"Teacher"_s},
        {QJsonValue::Undefined, u"Teacher"_s},
        {u"  Ms Rao "_s, u"Ms Rao"_s},
    };
    for (const auto &c : names)
        EXPECT_EQ(LiveTalk::fromJson({{u"teacherName"_s, c.name}}).teacherName, c.read);
    // Blank, null and missing names become "Teacher", but a number is an error and not a missing
    // name.
    EXPECT_THROW(LiveTalk::fromJson({{u"teacherName"_s, 5}}), ModelReadException);

    // A number is accepted as an id and turned into text; a missing id gives an empty string and
    // does not throw.
    EXPECT_EQ(LiveTalk::fromJson({{u"id"_s, 42}}).id, u"42"_s);
    EXPECT_EQ(LiveTalk::fromJson({}).id, QString());

    const LiveTalk invited = LiveTalk::fromJson({{u"id"_s, u"t1"_s}, {u"state"_s, u"INVITED"_s}});
    // ended() gives a new talk and leaves invited as it was, so invited can be ended again below
    // with a reason. Without an argument the reason stays nullopt.
    const LiveTalk ended = invited.ended();
    EXPECT_EQ(ended.state, LiveTalkState::Ended);
    EXPECT_EQ(ended.endedReason, std::nullopt);
    EXPECT_EQ(ended.id, u"t1"_s);
    EXPECT_EQ(invited.ended(LiveTalkEndReason::Failed).endedReason, LiveTalkEndReason::Failed);
}

TEST(LiveRoomModels, RoomDefaultsListsAndDates)
{
    const MyLiveRoom empty = MyLiveRoom::fromJson({});
    EXPECT_EQ(empty.stage, u"IDLE"_s);
    EXPECT_TRUE(empty.settings.chatOn);
    EXPECT_EQ(empty.settings.slowSeconds, 0);
    EXPECT_EQ(LiveRoomSettings::fromJson({}), LiveRoomSettings{});

    // One room with several odd values: 12.9 viewers become 12, the "stray" string is dropped so
    // two messages remain, and a pinned value that is no object becomes nullopt. The stage keeps
    // its letter case here, whereas a stage event turns it to capitals.
    const MyLiveRoom room = MyLiveRoom::fromJson(qvtest::jsonObject(R"({
        "stage": "live", "viewers": 12.9, "settings": {"chatOn": false, "slowSeconds": 10},
        "messages": [{"id": "a", "at": "2024-05-01T10:00:00Z"}, "stray", {"id": "b", "at": "soon"}],
        "talk": {"id": "t", "state": 1}, "pinned": 3, "speakerName": "Asha"})"));
    EXPECT_EQ(room.stage, u"live"_s);
    EXPECT_EQ(room.viewers, 12);
    EXPECT_FALSE(room.settings.chatOn);
    EXPECT_EQ(room.settings.slowSeconds, 10);
    ASSERT_EQ(room.messages.size(), 2);
    EXPECT_EQ(room.messages.at(0).at, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime());
    // An unreadable date is the moment of reading.
    EXPECT_LE(qAbs(room.messages.at(1).at.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(room.talk->state, LiveTalkState::Accepted);
    EXPECT_EQ(room.pinned, std::nullopt);
    EXPECT_EQ(room.speakerName, u"Asha"_s);

    // These throw where the room above was lenient: settings that are no object, a stage or
    // handRaised of the wrong type, and a message object without an id.
    const char *strict[] = {
        R"({"settings": 3})",
        R"({"stage": 5})",
        R"({"handRaised": "yes"})",
        R"({"messages": [{"kind": "STAFF"}]})",
    };
    for (const char *json : strict) {
        SCOPED_TRACE(json);
        EXPECT_THROW(MyLiveRoom::fromJson(qvtest::jsonObject(json)), ModelReadException);
    }
}

TEST(LiveRoomModels, PollsAndIceServers)
{
    const LivePoll poll = LivePoll::fromJson(qvtest::jsonObject(R"({"id": "p", "voters": "x",
        "myOptionIds": ["a", 3, "b"], "options": [{"id": "a", "votes": 2}, {"id": "b"}]})"));
    // A vote count alone is not a result; the poll further down has one because its option carries
    // a percent.
    EXPECT_FALSE(poll.hasResults());
    EXPECT_EQ(poll.voters, std::nullopt);
    // The number 3 is dropped from the option ids, while an ICE server's urls below turn 5 into
    // "5".
    EXPECT_EQ(poll.myOptionIds, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(poll.withMyOptions({u"b"_s}).myOptionIds, QStringList{u"b"_s});
    EXPECT_TRUE(
        LivePoll::fromJson(qvtest::jsonObject(R"({"id": "p", "options": [{"id": "a", "percent": 40.5}]})"))
            .hasResults());

    const LiveIceServer bare = LiveIceServer::fromJson(qvtest::jsonObject(R"({"urls": ["stun:x", 5]})"));
    EXPECT_EQ(bare.urls, (QStringList{u"stun:x"_s, u"5"_s}));
    // The username and credential are left out of the map when the server has none, so urls is the
    // only key.
    EXPECT_EQ(bare.toRtc().keys(), QStringList{u"urls"_s});
    const LiveIceServer turn
        = LiveIceServer::fromJson(qvtest::jsonObject(R"({"username": "u", "credential": "c"})"));
    EXPECT_EQ(turn.toRtc().value(u"credential"_s).toString(), u"c"_s);
    EXPECT_TRUE(turn.urls.isEmpty());
    // Missing urls give an empty list, but a single string in place of the list throws.
    EXPECT_THROW(LiveIceServer::fromJson(qvtest::jsonObject(R"({"urls": "stun:x"})")), ModelReadException);
}

TEST(LiveRoomModels, HubPushesBecomeEvents)
{
    const auto eventOf = [](const QString &target, const QJsonArray &arguments) {
        return liveRoomEventOf(target, arguments);
    };
    // std::get throws for another event type, so each of these lines checks the kind of event as
    // well as its content.
    const auto stage = eventOf(u"stage"_s, {QJsonObject{{u"stage"_s, u"ended"_s}}});
    EXPECT_EQ(std::get<LiveStageEvent>(*stage).stage, u"ENDED"_s);
    EXPECT_EQ(std::get<LiveStageEvent>(*eventOf(u"stage"_s, {QJsonObject{}})).stage, QString());
    const auto blocked = eventOf(u"blocked"_s, {QJsonObject{{u"blocked"_s, true}, {u"until"_s, 5}}});
    EXPECT_TRUE(std::get<LiveBlockedEvent>(*blocked).blocked);
    EXPECT_EQ(std::get<LiveBlockedEvent>(*blocked).until, std::nullopt);
    // A missing message id becomes the text "null", not an empty string.
    EXPECT_EQ(std::get<LiveDeletedEvent>(*eventOf(u"deleted"_s, {QJsonObject{}})).messageId, u"null"_s);
    EXPECT_EQ(std::get<LivePinnedEvent>(*eventOf(u"pinned"_s, {QJsonObject{}})).message, std::nullopt);
    EXPECT_EQ(std::get<LiveSpeakerEvent>(*eventOf(u"speaker"_s, {QJsonObject{{u"name"_s, u"Asha"_s}}})).name,
        u"Asha"_s);

    // With no first argument, or one that is not an object, there is no event and no exception. An
    // object with a bad id does throw, so a caller has to handle both outcomes.
    for (const QJsonArray &arguments : {QJsonArray{}, QJsonArray{QJsonArray{}}, QJsonArray{u"text"_s}})
        EXPECT_FALSE(eventOf(u"message"_s, arguments).has_value());
    EXPECT_THROW(eventOf(u"message"_s, {QJsonObject{{u"id"_s, 5}}}), ModelReadException);
}
