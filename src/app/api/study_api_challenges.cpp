/*
 * Runs the challenge, brain-break and reward calls, and steps down to smaller GraphQL documents
 * when the backend lacks newer fields. Two members, m_gamesOn and m_nextStepOn, decide which
 * optional fields go into a document; a retry here clears them and nothing here sets them again,
 * so later calls start with the smaller form. withGames handles missing game fields for listing,
 * starting and abandoning challenges. myChallenges wraps a second retry around that for the
 * next-step fields, which is why errors naming those fields must pass through the inner layers
 * untouched.
 */
#include "api/api_logging.h"
#include "api/model_reading.h"
#include "api/study_api.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// No braces here, unlike the slot fields below, so the user of this text writes them around it.
const QString kPrizeFields = u"fromRank toRank kind amount percent text expiryDays"_s;
const QString kSlotFields = u"{ game level seconds setId setName scored }"_s;
const QString kQuestionFields
    = u"question { id index type text options { id text } mediaKind mediaUrl seconds }"_s;

// The play of a drop, with or without the brain-break game fields.
QString playFields(bool games)
{
    QString fields = u"playId dropId challengeId challengeName total index score correctCount streak finished"
                     u" secondsLeft "_s
        + kQuestionFields;
    if (games)
        fields += u" game { playId game level seconds seed scored round }"_s;
    // The extra summary fields follow the same switch as the game block, so a play document holds
    // both or neither.
    fields += u" summary { score correctCount total bestStreak points rank previousRank endedEarly"_s
        + (games ? u" gameScore gameWeight gameRejected"_s : QString()) + u" }"_s;
    return fields;
}

// Both switches matter for nextGame: it is asked for just when nextStep and games are true. With
// nextStep false and games true, the open drops still get gameWeight and game, but no next-step
// field appears.
QString challengesDocument(bool nextStep, bool games)
{
    QString document = u"{ Quorvel_tutorMyChallenges { id name description coverUrl startDate endDate status"
                       u" daysLeft courseTitles myPoints myRank players nextAt secondsPerQuestion "_s;
    // The trailing spaces keep the last name apart from the prizes field appended next.
    if (nextStep)
        document += u"nextKind nextTopic "_s + (games ? u"nextGame "_s + kSlotFields + u' ' : QString());
    document += u"prizes { "_s + kPrizeFields
        + u" } open { dropId challengeId challengeName kind opensAt closesAt questionCount"
          u" secondsPerQuestion played inProgress myScore"_s;
    if (games)
        document += u" gameWeight game "_s + kSlotFields;
    // The first brace closes open; the last four close prize, winners, the challenge list and the
    // whole query.
    document += u" } winners { position name photoUrl isMe prize { "_s + kPrizeFields + u" } } } }"_s;
    return document;
}

// Errors about the next-step fields belong to myChallenges' own retry, even
// when a suggestion in the same message names a game field.
bool namesNextStep(const GraphqlException &error)
{
    // The match is case-sensitive and finds the name anywhere in the message: a text with nextGame
    // matches, one with just gameWeight does not. Being static, the pattern is built once.
    static const QRegularExpression pattern(u"next(Kind|Topic|Game)"_s);
    return error.message().contains(pattern);
}

bool sessionEnded(const GraphqlException &error)
{
    // A pointer cast gives null for other error types, where a reference cast would throw.
    return dynamic_cast<const SessionExpiredException *>(&error) != nullptr;
}

// A backend without the next-step fields: any request error naming one of
// them, with or without the usual schema wording.
bool lacksNextStep(const GraphqlException &error)
{
    // An ended session is ruled out even if its message happens to name one of the fields, so it
    // reaches the caller as it is and does not clear the flag.
    return error.stage() == GraphqlException::Stage::Request && !sessionEnded(error) && namesNextStep(error);
}

} // namespace

// Sends what build makes and, if the game fields prove missing, clears m_gamesOn and sends once
// more. build must read m_gamesOn when it runs, not beforehand, or the second document would equal
// the first. This takes no shared pointer of its own and relies on the caller holding one.
QCoro::Task<QJsonObject> StudyApi::withGames(std::function<Request()> build)
{
    // Judged by what this try asked for, as the shared retries do.
    const bool askedGames = m_gamesOn;
    const Attempt attempt = sending(std::move(build));
    const SchemaGap gap;
    try {
        // Awaiting inside the try lets the handler below see errors from the request.
        co_return co_await attempt();
    } catch (const GraphqlException &error) {
        // The value saved before sending counts, not the current one. If two calls start with
        // games on and the first clears the flag, the second still gets its retry when its own
        // error arrives.
        if (!askedGames || namesNextStep(error) || !lacks(error, gap))
            throw;
    }
    // C++ does not allow co_await in a catch handler, so the second attempt comes after it. An
    // error from that attempt goes straight to the caller.
    m_gamesOn = false;
    qCInfo(lcApi) << "Older backend without the challenge game fields - asking again without them";
    co_return co_await attempt();
}

QCoro::Task<QList<MyChallenge>> StudyApi::myChallengesOnce()
{
    const QString root = u"Quorvel_tutorMyChallenges"_s;
    const bool askedNextStep = m_nextStepOn;
    const std::function<Request()> build = [this] {
        return Request{challengesDocument(m_nextStepOn, m_gamesOn), QJsonObject()};
    };
    const SchemaGap gap;
    // Stays empty just when the handler below accepts the error as a gap, which tells a missing
    // query from an empty answer.
    std::optional<QJsonObject> data;
    try {
        data = co_await withGames(build);
    } catch (const GraphqlException &error) {
        // This test has to come before the general one. Otherwise an error about nextTopic could
        // count as missing challenges and end as an empty list, and myChallenges would never get
        // to retry.
        if (askedNextStep && lacksNextStep(error))
            throw;
        if (!lacks(error, gap))
            throw;
    }
    if (!data) {
        qCInfo(lcApi) << "Older backend without challenges";
        co_return QList<MyChallenge>{};
    }
    co_return read::strictRecordList<MyChallenge>(*data, root);
}

// A backend that lacks both field groups can take three attempts. The first fails on nextKind and
// clears m_nextStepOn, the second fails on gameWeight and clears m_gamesOn inside withGames, and
// the third asks for neither.
QCoro::Task<QList<MyChallenge>> StudyApi::myChallenges()
{
    const auto keep = shared_from_this();
    const bool askedNextStep = m_nextStepOn;
    try {
        co_return co_await myChallengesOnce();
    } catch (const GraphqlException &error) {
        if (!askedNextStep || !lacksNextStep(error))
            throw;
    }
    m_nextStepOn = false;
    qCInfo(lcApi) << "Older backend without the challenge next-step fields - asking again without them";
    co_return co_await myChallengesOnce();
}

QCoro::Task<Leaderboard> StudyApi::myChallengeLeaderboard(QString challengeId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"challengeId"_s, challengeId}};
    // me is asked for apart from rows with the same fields, so both can be read alike.
    const QJsonObject data = co_await m_graphql.query(
        u"query ($challengeId: String!) { Quorvel_tutorMyChallengeLeaderboard(challengeId: $challengeId) {"
        u" title from to players rows { rank name photoUrl points plays isMe }"
        u" me { rank name photoUrl points plays isMe } } }"_s,
        variables);
    co_return Leaderboard::fromJson(read::rootObject(data, u"Quorvel_tutorMyChallengeLeaderboard"));
}

QCoro::Task<ChallengePlay> StudyApi::startChallenge(QString dropId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"dropId"_s, dropId}};
    // Captures this rather than the flag's value, so a second run by withGames sees the cleared
    // flag.
    const std::function<Request()> build = [this, variables] {
        return Request{u"mutation ($dropId: String!) { Quorvel_tutorStartChallenge(dropId: $dropId) { "_s
                + playFields(m_gamesOn) + u" } }"_s,
            variables};
    };
    const QJsonObject data = co_await withGames(build);
    co_return ChallengePlay::fromJson(read::rootObject(data, u"Quorvel_tutorStartChallenge"));
}

QCoro::Task<ChallengeAnswer> StudyApi::answerChallenge(
    QString playId, QString questionId, std::optional<QString> optionId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"playId"_s, playId}, {u"questionId"_s, questionId},
        {u"optionId"_s, optionId ? QJsonValue(*optionId) : QJsonValue(QJsonValue::Null)}};
    // The flag is read once and the answer is sent without a fallback; an earlier withGames call
    // that cleared m_gamesOn makes this document smaller too.
    const QString document
        = u"mutation ($playId: String!, $questionId: String!, $optionId: String) {"
          u" Quorvel_tutorAnswerChallenge(playId: $playId, questionId: $questionId, optionId: $optionId) {"
          u" questionId correct timedOut correctOptionId points speedBonus multiplier streak explanation play { "_s
        + playFields(m_gamesOn) + u" } } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return ChallengeAnswer::fromJson(read::rootObject(data, u"Quorvel_tutorAnswerChallenge"));
}

QCoro::Task<ChallengePlay> StudyApi::abandonChallenge(QString playId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"playId"_s, playId}};
    const std::function<Request()> build = [this, variables] {
        return Request{u"mutation ($playId: String!) { Quorvel_tutorAbandonChallenge(playId: $playId) { "_s
                + playFields(m_gamesOn) + u" } }"_s,
            variables};
    };
    const QJsonObject data = co_await withGames(build);
    co_return ChallengePlay::fromJson(read::rootObject(data, u"Quorvel_tutorAbandonChallenge"));
}

QCoro::Task<std::pair<GameResult, ChallengePlay>> StudyApi::finishChallengeGame(
    QString playId, QList<GameEvent> events)
{
    const auto keep = shared_from_this();
    // Only a backend with games can finish a game: always the full play.
    const QJsonObject variables{{u"playId"_s, playId}, {u"events"_s, gameEventsJson(events)}};
    const QString document
        = u"mutation ($playId: String!, $events: [GameEventInput!]!) {"
          u" Quorvel_tutorFinishChallengeGame(playId: $playId, events: $events) { result { playId game score"
          u" valid reason completed correct mistakes moves seconds best newBest points } play { "_s
        + playFields(true) + u" } } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    const QJsonObject root = read::rootObject(data, u"Quorvel_tutorFinishChallengeGame");
    // Both parts are required, so a reply that lacks either one fails as a whole and no half
    // result is returned.
    GameResult result = GameResult::fromJson(read::requiredObject(root, u"result"));
    ChallengePlay play = ChallengePlay::fromJson(read::requiredObject(root, u"play"));
    co_return std::pair<GameResult, ChallengePlay>{std::move(result), std::move(play)};
}

QCoro::Task<std::optional<BrainBreak>> StudyApi::myBrainBreak()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyBrainBreak"_s;
    const Request request{
        u"{ Quorvel_tutorMyBrainBreak { on dailyLimit playsLeft blockedReason blockedUntil"
        u" blackouts { start end why } games { game scored defaultSeconds best playedToday }"
        u" sets { id name kind game count } } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // An absent value tells the caller that the feature is missing, which differs from a
    // BrainBreak whose on field is false.
    if (!data)
        co_return std::nullopt;
    co_return BrainBreak::fromJson(read::rootObject(*data, root));
}

QCoro::Task<GameRound> StudyApi::startBrainBreak(GameKind game, GameLevel level, std::optional<QString> setId)
{
    const auto keep = shared_from_this();
    // GraphQL takes enum variables as JSON strings, hence the conversion of game and level to
    // their API names.
    const QJsonObject variables{{u"game"_s, GameKindApi::api(game)}, {u"level"_s, GameLevelApi::api(level)},
        {u"setId"_s, setId ? QJsonValue(*setId) : QJsonValue(QJsonValue::Null)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($game: GameKind!, $level: GameLevel!, $setId: String) {"
        u" Quorvel_tutorStartBrainBreak(game: $game, level: $level, setId: $setId) {"
        u" playId game level seconds seed scored round } }"_s,
        variables);
    co_return GameRound::fromJson(read::rootObject(data, u"Quorvel_tutorStartBrainBreak"));
}

QCoro::Task<GameResult> StudyApi::finishBrainBreak(QString playId, QList<GameEvent> events)
{
    const auto keep = shared_from_this();
    // The events take the same JSON form as in finishChallengeGame, since both mutations declare
    // the GameEventInput list.
    const QJsonObject variables{{u"playId"_s, playId}, {u"events"_s, gameEventsJson(events)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($playId: String!, $events: [GameEventInput!]!) {"
        u" Quorvel_tutorFinishBrainBreak(playId: $playId, events: $events) {"
        u" playId game score valid reason completed correct mistakes moves seconds best newBest points } }"_s,
        variables);
    co_return GameResult::fromJson(read::rootObject(data, u"Quorvel_tutorFinishBrainBreak"));
}

QCoro::Task<QList<MyReward>> StudyApi::myRewards()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyRewards"_s;
    // The prize fields repeat kPrizeFields by hand, so a change to one needs the same change in
    // the other.
    const Request request{
        u"{ Quorvel_tutorMyRewards { id challengeId challengeName position announcedAt status"
        u" statusNote callAt couponCode couponEndsAt certificateUrl"
        u" prize { fromRank toRank kind amount percent text expiryDays } } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return QList<MyReward>{};
    co_return read::strictRecordList<MyReward>(*data, root);
}

} // namespace qv
