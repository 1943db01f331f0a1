/*
 * Registers the GraphQL types and fields of the room beside a live class, and turns each call into
 * one call on LiveRooms. The handlers keep no state of their own: they read the arguments, refuse
 * some malformed ones with a FieldError, pass on the signed-in caller and return what LiveRooms
 * answers. The types declared first give the shape of those answers, so a change to a record that
 * LiveRooms builds usually needs the matching change here. Every field is registered for signed-in
 * callers.
 */
#include "areas/live_room_fields.h"

#include "graphql/schema.h"
#include "live/live_rooms.h"

#include <QJsonArray>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Copies the array entry by entry, keeping order and duplicates. A value that is missing or not an
// array reads as an empty array, so it gives an empty list and not an error.
QStringList chosenOptionIds(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &entry : value.toArray()) {
        // QJsonValue::toString answers an empty text for a number or an object, so without this
        // check a wrong entry would pass as an empty option id.
        if (!entry.isString())
            throw FieldError(QStringLiteral("The option ids must be texts."));
        texts.append(entry.toString());
    }
    return texts;
}

} // namespace

// The handlers capture rooms by reference and run long after this function has returned, so the
// LiveRooms object must outlive the schema's use of them.
void addLiveRoomFields(Schema &schema, LiveRooms &rooms)
{
    schema.addType(QStringLiteral("LiveRoomMessage"),
        QStringLiteral(
            "id: ID!, kind: String!, name: String!, text: String!, doubt: Boolean!, at: DateTime!, "
            "answeredAt: DateTime, masked: Boolean!, mine: Boolean!"));
    // votes and percent may be null here, as may voters in LiveRoomPoll, so a poll can be answered
    // without its counts.
    schema.addType(QStringLiteral("LiveRoomPollOption"),
        QStringLiteral("id: ID!, text: String!, votes: Int, percent: Int"));
    schema.addType(QStringLiteral("LiveRoomPoll"),
        QStringLiteral(
            "id: ID!, question: String!, multiple: Boolean!, status: String!, showResults: Boolean!, "
            "voters: Int, createdAt: DateTime!, myOptionIds: [String!]!, "
            "options: [LiveRoomPollOption!]!"));
    schema.addType(QStringLiteral("LiveIceServer"),
        QStringLiteral("urls: [String!]!, username: String, credential: String"));
    schema.addType(QStringLiteral("LiveTalkMedia"),
        QStringLiteral(
            "publishUrl: String!, listenUrl: String!, iceServers: [LiveIceServer!]!, expiresAt: DateTime"));
    // media may be null, so a talk can be answered without its addresses.
    // Quorvel_tutorMyLiveTalkMedia answers the same LiveTalkMedia type on its own.
    schema.addType(QStringLiteral("LiveTalk"),
        QStringLiteral(
            "id: ID!, state: String!, muted: Boolean!, inviteExpiresAt: DateTime, endsAt: DateTime, "
            "endedReason: String, teacherName: String!, media: LiveTalkMedia"));
    schema.addType(QStringLiteral("LiveRoomSettings"), QStringLiteral("chatOn: Boolean!, slowSeconds: Int!"));
    schema.addType(QStringLiteral("MyLiveRoom"),
        QStringLiteral(
            "materialId: String!, stage: String!, settings: LiveRoomSettings!, pinned: LiveRoomMessage, "
            "messages: [LiveRoomMessage!]!, polls: [LiveRoomPoll!]!, handRaised: Boolean!, "
            "blocked: Boolean!, blockedUntil: DateTime, viewers: Int!, talk: LiveTalk, "
            "speakerName: String"));

    // The argument names are shared by the handlers below. They are captured by value because
    // these locals are gone by the time a handler runs.
    const QString material = QStringLiteral("materialId");
    const QString talk = QStringLiteral("talkId");
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLiveRoom(materialId: String!): MyLiveRoom!"),
        Access::SignedIn, [&rooms, material](const FieldCall &call) -> QJsonValue {
            return rooms.room(call.signedIn(), call.requiredText(material));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLiveRoomMessages(materialId: String!, before: DateTime, "
                                   "take: Int!): [LiveRoomMessage!]!"),
        Access::SignedIn, [&rooms, material](const FieldCall &call) -> QJsonValue {
            // Stays empty when the caller gives no "before", which LiveRooms::earlier receives as
            // "no limit given" and not as some made-up date.
            std::optional<QDateTime> before;
            if (const std::optional<QString> text = call.text(QStringLiteral("before"))) {
                // fromString reports a bad text through an invalid QDateTime and does not throw,
                // so validity has to be checked before the value is passed on.
                before = QDateTime::fromString(*text, Qt::ISODateWithMs);
                if (!before->isValid())
                    throw FieldError(QStringLiteral("\"before\" is not a date and time."));
            }
            // A missing "take" is passed as 0. No range is checked here, so a bound on the page
            // size is not this handler's doing.
            return rooms.earlier(call.signedIn(), call.requiredText(material), before,
                call.integer(QStringLiteral("take")).value_or(0));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorMyLiveRoomPost(materialId: String!, text: String!, "
                                      "doubt: Boolean!): LiveRoomMessage!"),
        Access::SignedIn, [&rooms, material](const FieldCall &call) -> QJsonValue {
            // The text goes on as it was given, without trimming or a length check at this point.
            // A missing "doubt" counts as an ordinary message.
            return rooms.post(call.signedIn(), call.requiredText(material),
                call.requiredText(QStringLiteral("text")),
                call.flag(QStringLiteral("doubt")).value_or(false));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorMyLiveRoomHand(materialId: String!, raised: Boolean!): Boolean!"),
        Access::SignedIn, [&rooms, material](const FieldCall &call) -> QJsonValue {
            return rooms.hand(call.signedIn(), call.requiredText(material),
                call.flag(QStringLiteral("raised")).value_or(false));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorMyLiveRoomVote(materialId: String!, pollId: String!, "
                                      "optionIds: [String!]!): LiveRoomPoll!"),
        Access::SignedIn, [&rooms, material](const FieldCall &call) -> QJsonValue {
            // The option ids are a list, so they are taken from the raw arguments and checked by
            // chosenOptionIds before the vote is handed over.
            return rooms.vote(call.signedIn(), call.requiredText(material),
                call.requiredText(QStringLiteral("pollId")),
                chosenOptionIds(call.arguments.value(QStringLiteral("optionIds"))));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorMyLiveTalkAnswer(materialId: String!, talkId: String!, "
                                      "accept: Boolean!): LiveTalk!"),
        Access::SignedIn, [&rooms, material, talk](const FieldCall &call) -> QJsonValue {
            // A missing "accept" counts as declining, so a talk is accepted only on an explicit
            // true.
            return rooms.answerTalk(call.signedIn(), call.requiredText(material), call.requiredText(talk),
                call.flag(QStringLiteral("accept")).value_or(false));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorMyLiveTalkLive(materialId: String!, talkId: String!): LiveTalk!"),
        Access::SignedIn, [&rooms, material, talk](const FieldCall &call) -> QJsonValue {
            return rooms.talkLive(call.signedIn(), call.requiredText(material), call.requiredText(talk));
        });
    schema.addQuery(
        QStringLiteral("Quorvel_tutorMyLiveTalkMedia(materialId: String!, talkId: String!): LiveTalkMedia!"),
        Access::SignedIn, [&rooms, material, talk](const FieldCall &call) -> QJsonValue {
            return rooms.talkMedia(call.signedIn(), call.requiredText(material), call.requiredText(talk));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorMyLiveTalkEnd(materialId: String!, talkId: String!, "
                                      "failed: Boolean!): LiveTalk!"),
        Access::SignedIn, [&rooms, material, talk](const FieldCall &call) -> QJsonValue {
            // "failed" tells a talk that broke off from one the caller ended. Without it the talk
            // counts as ended normally.
            return rooms.endTalk(call.signedIn(), call.requiredText(material), call.requiredText(talk),
                call.flag(QStringLiteral("failed")).value_or(false));
        });
}

} // namespace qv::sample
