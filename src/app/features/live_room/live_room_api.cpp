/*
 * Turns each live-room call into a fixed GraphQL document plus variables, sends it through the
 * client and reads the answer into a model. Calls that answer with one object go through rootOf;
 * earlier() and hand() query the client themselves, because their root values are a list and a
 * boolean. The field name given when reading must match the one written in the document, since the
 * answer is keyed by it.
 */
#include "features/live_room/live_room_api.h"

#include "api/model_reading.h"

#include <QJsonArray>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// These selections are shared by several documents, so a field added here is asked for in each of
// them. Messages from the room, from earlier pages and from a post thus carry the same fields.
const QString messageFields = u"id kind name text doubt at answeredAt masked mine"_s;
const QString pollFields
    = u"id question multiple status showResults voters createdAt myOptionIds options { id text votes percent }"_s;
const QString talkFields = u"id state muted inviteExpiresAt endsAt endedReason teacherName"_s;
const QString mediaFields = u"publishUrl listenUrl iceServers { urls username credential } expiresAt"_s;

QString lines(std::initializer_list<QString> parts)
{
    // The break goes between the parts only, so a document neither starts nor ends with one.
    return QStringList(parts).join(u'\n');
}

} // namespace

namespace liveRoomDocuments {

QString room()
{
    // The message selection is used twice, for the pinned message and for the list, and the two
    // last parts close the root field and the query.
    return lines(
        {u"query ($materialId: String!) {"_s, u"Quorvel_tutorMyLiveRoom(materialId: $materialId) {"_s,
            u"materialId stage settings { chatOn slowSeconds } pinned { "_s + messageFields
                + u" } messages { "_s + messageFields + u" } polls { "_s + pollFields + u" }"_s,
            u"handRaised blocked blockedUntil viewers talk { "_s + talkFields + u" } speakerName"_s, u"}"_s,
            u"}"_s});
}

QString earlier()
{
    return lines({u"query ($materialId: String!, $before: DateTime, $take: Int!) {"_s,
        u"Quorvel_tutorMyLiveRoomMessages(materialId: $materialId, before: $before, take: $take) { "_s
            + messageFields + u" }"_s,
        u"}"_s});
}

QString post()
{
    return lines({u"mutation ($materialId: String!, $text: String!, $doubt: Boolean!) {"_s,
        u"Quorvel_tutorMyLiveRoomPost(materialId: $materialId, text: $text, doubt: $doubt) { "_s
            + messageFields + u" }"_s,
        u"}"_s});
}

QString hand()
{
    // The root field is a plain boolean, so it has no selection in braces. The two adjacent
    // literals are one string before the suffix applies.
    return u"mutation ($materialId: String!, $raised: Boolean!) { "
           u"Quorvel_tutorMyLiveRoomHand(materialId: $materialId, raised: $raised) }"_s;
}

QString vote()
{
    return lines({u"mutation ($materialId: String!, $pollId: String!, $optionIds: [String!]!) {"_s,
        u"Quorvel_tutorMyLiveRoomVote(materialId: $materialId, pollId: $pollId, optionIds: $optionIds) { "_s
            + pollFields + u" }"_s,
        u"}"_s});
}

QString answerTalk()
{
    // Of the talk mutations only this one also selects media, so accepting brings the connection
    // details without a second request; talkMedia() asks for them separately.
    return lines({u"mutation ($materialId: String!, $talkId: String!, $accept: Boolean!) {"_s,
        u"Quorvel_tutorMyLiveTalkAnswer(materialId: $materialId, talkId: $talkId, accept: $accept) { "_s
            + talkFields + u" media { "_s + mediaFields + u" } }"_s,
        u"}"_s});
}

QString talkLive()
{
    return u"mutation ($materialId: String!, $talkId: String!) { "
           u"Quorvel_tutorMyLiveTalkLive(materialId: $materialId, talkId: $talkId) { "_s
        + talkFields + u" } }"_s;
}

QString talkMedia()
{
    return u"query ($materialId: String!, $talkId: String!) { "
           u"Quorvel_tutorMyLiveTalkMedia(materialId: $materialId, talkId: $talkId) { "_s
        + mediaFields + u" } }"_s;
}

QString endTalk()
{
    return lines({u"mutation ($materialId: String!, $talkId: String!, $failed: Boolean!) {"_s,
        u"Quorvel_tutorMyLiveTalkEnd(materialId: $materialId, talkId: $talkId, failed: $failed) { "_s
            + talkFields + u" }"_s,
        u"}"_s});
}

} // namespace liveRoomDocuments

QString liveRoomBefore(const QDateTime &before)
{
    // The conversion must come before the literal "Z" is added, or a local time would be labelled
    // as UTC. For example, 12:30:05.040 at UTC+2 ends in T10:30:05.040Z, with the milliseconds
    // always three digits.
    return before.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'Z';
}

GraphqlLiveRoomRepository::GraphqlLiveRoomRepository(GraphqlClient client) : m_client(std::move(client)) { }

// The parameters are taken by value because the coroutine may suspend: references to a caller's
// temporaries could dangle by the time field is used after the await.
QCoro::Task<QJsonObject> GraphqlLiveRoomRepository::rootOf(
    QString document, QJsonObject variables, QString field)
{
    QCoro::Task<QJsonObject> asked = m_client.query(std::move(document), std::move(variables));
    const QJsonObject data = co_await std::move(asked);
    co_return read::rootObject(data, field);
}

QCoro::Task<MyLiveRoom> GraphqlLiveRoomRepository::room(QString materialId)
{
    QCoro::Task<QJsonObject> asked
        = rootOf(liveRoomDocuments::room(), {{u"materialId"_s, materialId}}, u"Quorvel_tutorMyLiveRoom"_s);
    co_return MyLiveRoom::fromJson(co_await std::move(asked));
}

QCoro::Task<QList<LiveMessage>> GraphqlLiveRoomRepository::earlier(
    QString materialId, QDateTime before, int take)
{
    QCoro::Task<QJsonObject> asked = m_client.query(liveRoomDocuments::earlier(),
        {{u"materialId"_s, materialId}, {u"before"_s, liveRoomBefore(before)}, {u"take"_s, take}});
    const QJsonObject data = co_await std::move(asked);
    // The root value is a list, which rootOf would reject.
    const QJsonArray items = read::rootList(data, u"Quorvel_tutorMyLiveRoomMessages");
    QList<LiveMessage> messages;
    messages.reserve(items.size());
    for (const QJsonValue &item : items) {
        // One item of another kind fails the whole page; it is not skipped.
        if (!item.isObject())
            read::fail(u"Quorvel_tutorMyLiveRoomMessages", "a list of objects");
        messages.append(LiveMessage::fromJson(item.toObject()));
    }
    co_return messages;
}

QCoro::Task<LiveMessage> GraphqlLiveRoomRepository::post(QString materialId, QString text, bool doubt)
{
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::post(),
        {{u"materialId"_s, materialId}, {u"text"_s, text}, {u"doubt"_s, doubt}},
        u"Quorvel_tutorMyLiveRoomPost"_s);
    co_return LiveMessage::fromJson(co_await std::move(asked));
}

QCoro::Task<bool> GraphqlLiveRoomRepository::hand(QString materialId, bool raised)
{
    QCoro::Task<QJsonObject> asked
        = m_client.query(liveRoomDocuments::hand(), {{u"materialId"_s, materialId}, {u"raised"_s, raised}});
    const QJsonObject data = co_await std::move(asked);
    const QJsonValue value = data.value(u"Quorvel_tutorMyLiveRoomHand");
    // Three outcomes: a boolean is the server's word and is returned as it is, null means that the
    // requested value stands, and anything else fails. An absent field reads as undefined in Qt,
    // not as null, so it fails too.
    if (value.isBool())
        co_return value.toBool();
    if (!value.isNull())
        read::fail(u"Quorvel_tutorMyLiveRoomHand", "a boolean or null");
    co_return raised;
}

QCoro::Task<LivePoll> GraphqlLiveRoomRepository::vote(
    QString materialId, QString pollId, QStringList optionIds)
{
    // The ids must become a JSON array, as the document declares $optionIds as a list of strings.
    // They are sent in the order given; livePollVoteIds puts them in the poll's order.
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::vote(),
        {{u"materialId"_s, materialId}, {u"pollId"_s, pollId},
            {u"optionIds"_s, QJsonArray::fromStringList(optionIds)}},
        u"Quorvel_tutorMyLiveRoomVote"_s);
    co_return LivePoll::fromJson(co_await std::move(asked));
}

QCoro::Task<LiveTalk> GraphqlLiveRoomRepository::answerTalk(QString materialId, QString talkId, bool accept)
{
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::answerTalk(),
        {{u"materialId"_s, materialId}, {u"talkId"_s, talkId}, {u"accept"_s, accept}},
        u"Quorvel_tutorMyLiveTalkAnswer"_s);
    co_return LiveTalk::fromJson(co_await std::move(asked));
}

QCoro::Task<LiveTalk> GraphqlLiveRoomRepository::talkLive(QString materialId, QString talkId)
{
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::talkLive(),
        {{u"materialId"_s, materialId}, {u"talkId"_s, talkId}}, u"Quorvel_tutorMyLiveTalkLive"_s);
    co_return LiveTalk::fromJson(co_await std::move(asked));
}

QCoro::Task<LiveTalkMedia> GraphqlLiveRoomRepository::talkMedia(QString materialId, QString talkId)
{
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::talkMedia(),
        {{u"materialId"_s, materialId}, {u"talkId"_s, talkId}}, u"Quorvel_tutorMyLiveTalkMedia"_s);
    co_return LiveTalkMedia::fromJson(co_await std::move(asked));
}

// The failed flag goes to the server as given; the answer is the talk without media, since this
// document does not select it.
QCoro::Task<LiveTalk> GraphqlLiveRoomRepository::endTalk(QString materialId, QString talkId, bool failed)
{
    QCoro::Task<QJsonObject> asked = rootOf(liveRoomDocuments::endTalk(),
        {{u"materialId"_s, materialId}, {u"talkId"_s, talkId}, {u"failed"_s, failed}},
        u"Quorvel_tutorMyLiveTalkEnd"_s);
    co_return LiveTalk::fromJson(co_await std::move(asked));
}

} // namespace qv
