/*
 * Builds the room's records from JSON, from the whole room down to poll options and voice servers.
 * MyLiveRoom::fromJson is the root and hands nested objects to the fromJson of their own types
 * through the read helpers, so an exception from a strict key deep inside gives up the whole read.
 * Enum-like values go through liveread, which accepts both numbers and names. The few other
 * methods return changed copies or forms for QML and WebRTC, and leave the record itself as it
 * was.
 */
#include "features/live_room/live_room_models.h"

#include "api/model_reading.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace liveread {

bool is(const QJsonValue &value, QStringView name)
{
    // A number never reaches the text comparison, so 1 matches whatever name is asked for and 0
    // matches none.
    if (value.isDouble())
        return read::wholeNumber(value) == 1;
    const QString text = read::textForm(value).value_or(u"null"_s);
    return text.toUpper().remove(u'_') == name.toString().toUpper().remove(u'_');
}

std::optional<int> enumOf(const QJsonValue &value, std::initializer_list<QStringView> names)
{
    if (value.isDouble()) {
        const std::optional<qint64> position = read::wholeNumber(value);
        // The range check is what lets callers cast the result straight to an enum: with four
        // names, 3 is accepted while 4 and -1 give none.
        if (position && *position >= 0 && *position < qint64(names.size()))
            return int(*position);
        return std::nullopt;
    }
    if (!value.isString())
        return std::nullopt;
    // Only the wire text loses its "_", so the names must be listed without any. "CLASS_ENDED"
    // becomes "classended" and matches "classEnded" at position 5.
    const QString wanted = value.toString().remove(u'_').toLower();
    int position = 0;
    for (QStringView name : names) {
        if (wanted == name.toString().toLower())
            return position;
        ++position;
    }
    return std::nullopt;
}

} // namespace liveread

namespace {

// The order of both lists must match their enums in the header, because a position found here is
// cast to the enum value. Inserting a name in one place only would shift every later value.
const std::initializer_list<QStringView> talkStates = {u"invited", u"accepted", u"live", u"ended"};
const std::initializer_list<QStringView> endReasons
    = {u"declined", u"missed", u"teacher", u"student", u"timeout", u"classEnded", u"failed"};

// "A date": the moment of reading when the server sent none.
QDateTime momentOrNow(const QJsonObject &json, QStringView key)
{
    return read::moment(json, key).value_or(QDateTime::currentDateTime());
}

} // namespace

QString liveTalkEndReasonName(LiveTalkEndReason reason)
{
    // Reverse of the reading: the enum value indexes the same list, so Timeout, value 4, gives
    // "timeout". There is no range check, so the list needs an entry for each enumerator.
    return std::data(endReasons)[qsizetype(reason)].toString();
}

LiveRoomSettings LiveRoomSettings::fromJson(const QJsonObject &json)
{
    LiveRoomSettings settings;
    // The chat counts as on when the key is missing, matching the default of the struct.
    settings.chatOn = read::flag(json, u"chatOn", true);
    settings.slowSeconds = read::wholeNumber(json.value(u"slowSeconds")).value_or(0);
    return settings;
}

LiveMessage LiveMessage::fromJson(const QJsonObject &json)
{
    LiveMessage message;
    message.id = read::requiredText(json, u"id");
    message.staff = liveread::is(json.value(u"kind"), u"STAFF");
    message.name = read::text(json, u"name");
    message.text = read::text(json, u"text");
    message.doubt = read::flag(json, u"doubt");
    message.at = momentOrNow(json, u"at");
    // Unlike the date above, this one gets no fallback to the present: answered() only tests
    // whether it is there, so a made-up date would mark every message as answered.
    message.answeredAt = read::moment(json, u"answeredAt");
    message.masked = read::flag(json, u"masked");
    message.mine = read::flag(json, u"mine");
    return message;
}

LivePollOption LivePollOption::fromJson(const QJsonObject &json)
{
    LivePollOption option;
    option.id = read::requiredText(json, u"id");
    option.text = read::text(json, u"text");
    // Left empty when there is no number, rather than set to 0, so that a hidden result stays
    // distinct from an option nobody chose.
    option.percent = read::wholeNumber(json.value(u"percent"));
    return option;
}

bool LivePoll::hasResults() const
{
    // One percent is enough, and a poll without options has no results.
    return std::any_of(options.cbegin(), options.cend(),
        [](const LivePollOption &option) { return option.percent.has_value(); });
}

QVariantList LivePoll::optionRows() const
{
    QVariantList rows;
    rows.reserve(options.size());
    // Each option is wrapped in a QVariant by value, so QML holds copies that stay valid when the
    // poll is replaced.
    for (const LivePollOption &option : options)
        rows.append(QVariant::fromValue(option));
    return rows;
}

LivePoll LivePoll::withMyOptions(QStringList ids) const
{
    LivePoll poll = *this;
    poll.myOptionIds = std::move(ids);
    return poll;
}

LivePoll LivePoll::fromJson(const QJsonObject &json)
{
    LivePoll poll;
    poll.id = read::requiredText(json, u"id");
    poll.question = read::text(json, u"question");
    poll.multiple = read::flag(json, u"multiple");
    // Only a closed status closes the poll, so an unknown text leaves it open. As a number, 1
    // means closed and 0 open.
    poll.open = !liveread::is(json.value(u"status"), u"CLOSED");
    poll.showResults = read::flag(json, u"showResults");
    poll.voters = read::wholeNumber(json.value(u"voters"));
    poll.createdAt = momentOrNow(json, u"createdAt");
    poll.myOptionIds = read::textList(json, u"myOptionIds");
    poll.options = read::recordList<LivePollOption>(json, u"options");
    return poll;
}

QVariantMap LiveIceServer::toRtc() const
{
    QVariantMap entry{{u"urls"_s, urls}};
    // Tests presence, not content: an empty username that was sent is still passed on.
    if (username)
        entry.insert(u"username"_s, *username);
    if (credential)
        entry.insert(u"credential"_s, *credential);
    return entry;
}

LiveIceServer LiveIceServer::fromJson(const QJsonObject &json)
{
    LiveIceServer server;
    const QJsonValue urls = json.value(u"urls");
    // A missing or null key leaves the list empty, while any other value that is not an array is
    // an error. An item without a text form stays in the list as "null".
    if (urls.isArray()) {
        const QJsonArray items = urls.toArray();
        for (const QJsonValue &item : items)
            server.urls.append(read::textForm(item).value_or(u"null"_s));
    } else if (!urls.isNull() && !urls.isUndefined()) {
        read::fail(u"urls", "a list");
    }
    server.username = read::optText(json, u"username");
    server.credential = read::optText(json, u"credential");
    return server;
}

LiveTalkMedia LiveTalkMedia::fromJson(const QJsonObject &json)
{
    LiveTalkMedia media;
    media.publishUrl = read::text(json, u"publishUrl");
    media.listenUrl = read::text(json, u"listenUrl");
    media.iceServers = read::recordList<LiveIceServer>(json, u"iceServers");
    return media;
}

LiveTalk LiveTalk::ended(std::optional<LiveTalkEndReason> reason) const
{
    LiveTalk talk = *this;
    talk.state = LiveTalkState::Ended;
    // Without a new reason the copied one stays, so ending a talk again does not erase why it
    // ended.
    if (reason)
        talk.endedReason = reason;
    return talk;
}

LiveTalk LiveTalk::fromJson(const QJsonObject &json)
{
    LiveTalk talk;
    // The id is tolerant here, unlike those of messages and polls: a talk without one gets an
    // empty id instead of failing the whole room.
    talk.id = read::textForm(json.value(u"id")).value_or(QString());
    // An unknown or missing state counts as ended, so it can never show up as an open invitation
    // or a running talk. "ACCEPTED" and 1 both give Accepted.
    talk.state = LiveTalkState(
        liveread::enumOf(json.value(u"state"), talkStates).value_or(int(LiveTalkState::Ended)));
    talk.muted = read::flag(json, u"muted");
    talk.inviteExpiresAt = read::moment(json, u"inviteExpiresAt");
    talk.endsAt = read::moment(json, u"endsAt");
    // An unknown reason is left out rather than replaced, so the talk simply carries none.
    if (const std::optional<int> reason = liveread::enumOf(json.value(u"endedReason"), endReasons))
        talk.endedReason = LiveTalkEndReason(*reason);
    talk.teacherName = read::trimmedText(json, u"teacherName").value_or(u"Teacher"_s);
    talk.media = read::recordIfObject<LiveTalkMedia>(json, u"media");
    return talk;
}

MyLiveRoom MyLiveRoom::fromJson(const QJsonObject &json)
{
    MyLiveRoom room;
    // Read for its kind and dropped: the caller knows which room it asked for.
    read::optText(json, u"materialId");
    room.stage = read::text(json, u"stage", u"IDLE"_s);
    // Without settings the room gets the struct's defaults: chat on and no slow mode.
    room.settings = read::record<LiveRoomSettings>(json, u"settings").value_or(LiveRoomSettings{});
    room.pinned = read::recordIfObject<LiveMessage>(json, u"pinned");
    room.messages = read::recordList<LiveMessage>(json, u"messages");
    room.polls = read::recordList<LivePoll>(json, u"polls");
    room.handRaised = read::flag(json, u"handRaised");
    room.blocked = read::flag(json, u"blocked");
    room.blockedUntil = read::moment(json, u"blockedUntil");
    room.viewers = read::wholeNumber(json.value(u"viewers")).value_or(0);
    room.talk = read::recordIfObject<LiveTalk>(json, u"talk");
    room.speakerName = read::optText(json, u"speakerName");
    return room;
}

} // namespace qv
