/*
 * Answers the GraphQL queries and mutations behind timed quiz and game rounds, their leaderboards,
 * free-standing break games and a student's rewards. Challenge definitions, earlier scores and
 * limits are read from the coaching's JSON, while what students do in this run is kept in memory
 * and added on top when points, ranks, bests and daily counts are worked out. A challenge round
 * goes from start through repeated answers, or one game finish, to a finished play; only then does
 * its score reach the board. A break goes from start to finish and is then forgotten. The field
 * handlers share one object, so a play started by one call is found by the next.
 */
#include "areas/challenges_fields.h"

#include "areas/game_rounds.h"
#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// One student's play of a drop.
struct Play
{
    QString playId;
    // Doubles as the route back to the coaching: dropForPlay takes the text before the first '|'
    // as the coaching code.
    QString studentKey;
    QString challengeId;
    QString dropId;
    // Position of the question now being asked, counted from 0, so it is also the number answered.
    // A game play stays at 0.
    qint64 index = 0;
    qint64 score = 0;
    qint64 correct = 0;
    // Correct answers in a row up to now. A wrong or late answer sets it back to 0, while
    // bestStreak keeps the highest value reached.
    qint64 streak = 0;
    qint64 bestStreak = 0;
    bool finished = false;
    bool endedEarly = false;
    // The clock for the current question. It is set at the start and again after each answer, and
    // both the time limit and the speed bonus are measured from it.
    QDateTime questionStartedAt;
    QJsonObject round; // a game drop's round, as the play answers it
    // The judge's own score, before the drop's weight turns it into `score`. It stays unset for
    // question rounds and for a game that was abandoned, and the summary then leaves out the game
    // fields.
    std::optional<qint64> gameScore;
    QString gameRejected;
    // Standing at the moment the play finished, kept as a snapshot: later plays do not change it.
    // Empty until then.
    std::optional<qint64> rank;
    // Standing before this play began, so the summary can show the movement. Empty when the
    // student was not on the board yet.
    std::optional<qint64> previousRank;
};

// Holds the rules and the run's state for the fields. Public methods each answer one query or
// mutation; the private ones look records up in the world's data, merge them with the run's maps
// and build the JSON. Errors meant for the student leave as FieldError.
class ChallengesFields
{
public:
    // Keeps a reference to the world, which therefore has to outlive this object and the field
    // handlers that share it.
    ChallengesFields(World &world, bool brainBreakClosedNow) : m_world(world)
    {
        if (brainBreakClosedNow) {
            // The window is fixed once from the time of construction: built at 10:00 it runs from
            // 09:30 to 12:00. It does not move along with the clock, so games open again when the
            // run lasts past its end.
            const QDateTime start = m_world.now();
            m_closedNow = QJsonObject{{QStringLiteral("start"), isoMoment(start.addSecs(-30 * 60))},
                {QStringLiteral("end"), isoMoment(start.addSecs(2 * 3600))},
                {QStringLiteral("why"), QStringLiteral("class hours")}};
        }
    }

    // Challenges.

    QJsonArray challenges(const Caller &caller)
    {
        QJsonArray list;
        // Challenges in every status are listed. A scheduled or ended one gets an empty `open`
        // list from challengeRecord.
        for (const QJsonValue &entry : coaching(caller).value(QStringLiteral("challenges")).toArray())
            list.append(challengeRecord(caller, entry.toObject()));
        return list;
    }

    QJsonObject leaderboard(const Caller &caller, const QString &challengeId)
    {
        const QJsonObject challenge = challengeFor(caller, challengeId);
        const QList<QJsonObject> rows = standings(caller, challenge);
        QJsonArray top;
        QJsonValue me = QJsonValue::Null;
        for (const QJsonObject &row : rows) {
            // Rows arrive sorted by points, so the first ten are the top ten. `players` still
            // counts everyone.
            if (top.size() < 10)
                top.append(row);
            // The caller's row is taken from the whole list, with its rank: a student in 14th
            // place gets ten rows and their own row besides. It stays null for someone who has no
            // finished play.
            if (row.value(QStringLiteral("isMe")).toBool())
                me = row;
        }
        return {{QStringLiteral("title"), challenge.value(QStringLiteral("name"))},
            {QStringLiteral("from"), challenge.value(QStringLiteral("startDate"))},
            {QStringLiteral("to"), challenge.value(QStringLiteral("endDate"))},
            {QStringLiteral("players"), rows.size()}, {QStringLiteral("rows"), top},
            {QStringLiteral("me"), me}};
    }

    // Plays.

    QJsonObject start(const Caller &caller, const QString &dropId)
    {
        const auto [challenge, drop] = dropFor(caller, dropId);
        // Starting is also how a play is resumed. An unfinished play is returned as it stands,
        // with its question clock still running, so calling start again wins no extra time. This
        // comes before the opening hours are checked, so a play begun in time can be picked up
        // after the drop has closed.
        if (Play *running = playOf(caller, dropId)) {
            if (!running->finished)
                return playRecord(*running);
            throw FieldError(QStringLiteral("You have played this round already."));
        }
        const QDateTime now = m_world.now();
        // Three conditions have to hold: the challenge's days include today, the drop has opened,
        // and it has not closed. The opening moment counts as open and the closing moment as
        // closed, the same test challengeRecord uses to list a drop.
        if (status(challenge) != QLatin1String("RUNNING") || now < momentOf(drop, "opensAt")
            || now >= momentOf(drop, "closesAt"))
            throw FieldError(QStringLiteral("This round is not open now."));
        Play play;
        play.playId = newRecordId(QStringLiteral("play"));
        play.studentKey = studentKey(caller);
        play.challengeId = text(challenge, "id");
        play.dropId = dropId;
        play.questionStartedAt = now;
        // Taken before the play exists, so it shows the standing that this round may change.
        play.previousRank = rankOf(caller, challenge);
        // A game is dealt once, here, and kept with the play. Resuming then shows the same layout,
        // and finishGame judges the moves against it.
        if (text(drop, "kind") == QLatin1String("GAME"))
            play.round = gameRound(caller, play.playId, drop.value(QStringLiteral("game")).toObject());
        m_plays.insert(play.playId, play);
        // The record is built from the stored play, not the local one that was copied into the
        // map.
        return playRecord(m_plays[play.playId]);
    }

    QJsonObject answer(const Caller &caller, const FieldCall &call)
    {
        // The reference points into m_plays. Nothing may be inserted into that map while it is in
        // use, as a growing QHash moves its entries.
        Play &play = ownPlay(caller, call.requiredText(QStringLiteral("playId")));
        const auto [challenge, drop] = dropFor(caller, play.dropId);
        const QJsonArray questions = drop.value(QStringLiteral("questions")).toArray();
        if (questions.isEmpty())
            throw FieldError(QStringLiteral("This round is a game: finish it with the game's moves."));
        // The index is in range here: the play is marked finished as soon as the index reaches the
        // number of questions, and ownPlay refuses finished plays.
        const QJsonObject question = questions.at(play.index).toObject();
        // The client names the question it is answering, so the same answer sent twice is not
        // applied to the following question: after the first one the index has moved on and the
        // ids differ.
        if (call.requiredText(QStringLiteral("questionId")) != text(question, "id"))
            throw FieldError(QStringLiteral("That is not the current question."));
        const std::optional<QString> option = call.text(QStringLiteral("optionId"));
        const qint64 seconds = secondsPerQuestion(challenge);
        // Time is measured by the world's clock from when the question was started, not by
        // anything the client reports. Milliseconds are kept as a fraction, so 5250 ms becomes
        // 5.25 seconds.
        const double elapsed = play.questionStartedAt.msecsTo(m_world.now()) / 1000.0;
        // A second's grace for the answer's way here.
        const bool timedOut = !option || elapsed > double(seconds) + 1;
        // A late answer is wrong even if it names the right option. The test of timedOut also
        // guards the dereference, since a missing option counts as timed out.
        const bool correct = !timedOut && *option == text(question, "correctOptionId");
        // Uses the streak from before this answer: 1 for the first correct one, then 1.25, 1.5,
        // 1.75, and 2 from the fifth in a row onwards.
        const double multiplier = 1 + double(std::min<qint64>(play.streak, 4)) * 0.25;
        // Up to 50 extra points in proportion to the time left. With 20 seconds allowed and 5
        // used, 50 × 15 / 20 = 37.5 rounds to 38. An answer within the grace second would give a
        // negative share, so it is held at 0 and earns the plain 100.
        const qint64 speedBonus = correct
            ? qint64(std::lround(50 * std::max(0.0, double(seconds) - elapsed) / double(seconds)))
            : 0;
        // The multiplier applies to the base and the bonus together, and rounding comes last: a
        // bonus of 38 after one earlier correct answer gives 138 × 1.25 = 172.5, so 173 points.
        const qint64 points = correct ? qint64(std::lround(double(100 + speedBonus) * multiplier)) : 0;
        play.score += points;
        play.correct += correct ? 1 : 0;
        play.streak = correct ? play.streak + 1 : 0;
        play.bestStreak = std::max(play.bestStreak, play.streak);
        ++play.index;
        // The next question's time starts now, while the student may still be reading the
        // explanation of this one.
        play.questionStartedAt = m_world.now();
        // Has to follow the score update, because finish works out the rank from the play's score.
        if (play.index >= questions.size())
            finish(caller, play, false);
        // The right option and the explanation are given out here, once the question is answered.
        // `streak` is the value after this answer, and the multiplier is reported as 1 when no
        // points were earned. The nested play already carries the next question, or the summary
        // after the last one.
        return {{QStringLiteral("questionId"), question.value(QStringLiteral("id"))},
            {QStringLiteral("correct"), correct}, {QStringLiteral("timedOut"), timedOut},
            {QStringLiteral("correctOptionId"), question.value(QStringLiteral("correctOptionId"))},
            {QStringLiteral("points"), points}, {QStringLiteral("speedBonus"), speedBonus},
            {QStringLiteral("multiplier"), correct ? multiplier : 1.0},
            {QStringLiteral("streak"), play.streak},
            {QStringLiteral("explanation"), question.value(QStringLiteral("explanation"))},
            {QStringLiteral("play"), playRecord(play)}};
    }

    QJsonObject abandon(const Caller &caller, const QString &playId)
    {
        Play &play = ownPlay(caller, playId);
        // Points earned so far are kept and count on the board. The drop is used up as well, since
        // start refuses a finished play. A game that is abandoned scores 0.
        finish(caller, play, true);
        return playRecord(play);
    }

    QJsonObject finishGame(const Caller &caller, const QString &playId, const QJsonArray &events)
    {
        Play &play = ownPlay(caller, playId);
        // Only a game drop gets a round at the start, so an empty one marks a play made of
        // questions.
        if (play.round.isEmpty())
            throw FieldError(QStringLiteral("This round has questions, not a game."));
        const auto [challenge, drop] = dropFor(caller, play.dropId);
        // Judging comes before any change to the play. If a malformed move makes it throw, the
        // play is still unfinished and the moves can be sent again.
        QJsonObject result = judge(play.round, events);
        const double weight = drop.value(QStringLiteral("gameWeight")).toDouble(1);
        play.gameScore = result.value(QStringLiteral("score")).toInteger();
        // A rejected game still finishes the play. The reason is kept so that later records can
        // show it in the summary.
        if (!result.value(QStringLiteral("valid")).toBool())
            play.gameRejected = text(result, "reason");
        // The weight brings a game's score onto the challenge's scale: a score of 80 with weight
        // 1.5 adds 120 points. A drop without a weight counts as 1.
        play.score = qint64(std::lround(double(*play.gameScore) * weight));
        finish(caller, play, false);
        result.insert(QStringLiteral("playId"), playId);
        // `points` is the weighted value that goes to the challenge, while `score` in the same
        // result stays as the judge gave it.
        result.insert(QStringLiteral("points"), play.score);
        return {{QStringLiteral("result"), result}, {QStringLiteral("play"), playRecord(play)}};
    }

    // Brain break.

    QJsonObject brainBreak(const Caller &caller)
    {
        const QJsonObject settings = breakSettings(caller);
        const qint64 left = playsLeft(caller);
        QJsonArray games;
        for (const QJsonValue &entry : settings.value(QStringLiteral("games")).toArray()) {
            // The game's settings entry is copied and extended, so its own values, such as
            // defaultSeconds, pass through to the answer.
            QJsonObject game = entry.toObject();
            const QString kind = text(game, "game");
            game.insert(QStringLiteral("scored"), isScoredGame(kind));
            game.insert(QStringLiteral("best"), bestOf(caller, kind));
            game.insert(QStringLiteral("playedToday"), playedToday(caller, kind));
            games.append(game);
        }
        QJsonArray sets;
        for (const QJsonValue &entry : settings.value(QStringLiteral("sets")).toArray()) {
            const QJsonObject set = entry.toObject();
            // A set keeps its content under `pairs` or under `items`, depending on its shape. Only
            // the size is sent: a set with 8 pairs is listed with count 8, and its content reaches
            // the student in a dealt round.
            const QJsonArray content = set.value(QStringLiteral("pairs")).isArray()
                ? set.value(QStringLiteral("pairs")).toArray()
                : set.value(QStringLiteral("items")).toArray();
            sets.append(QJsonObject{{QStringLiteral("id"), set.value(QStringLiteral("id"))},
                {QStringLiteral("name"), set.value(QStringLiteral("name"))},
                {QStringLiteral("kind"), QStringLiteral("CUSTOM")},
                {QStringLiteral("game"), set.value(QStringLiteral("game"))},
                {QStringLiteral("count"), content.size()}});
        }
        // Only a blackout closes the games; the daily limit holds back the
        // scored ones alone, and the relax games stay open.
        QJsonValue blockedReason;
        // Both values stay null when no blackout covers the present moment.
        QJsonValue blockedUntil;
        if (const std::optional<QJsonObject> blackout = blackoutAt(caller, m_world.now())) {
            blockedReason = blackout->value(QStringLiteral("why"));
            blockedUntil = blackout->value(QStringLiteral("end"));
        }
        return {{QStringLiteral("on"), settings.value(QStringLiteral("on")).toBool()},
            {QStringLiteral("dailyLimit"), settings.value(QStringLiteral("dailyLimit")).toInt()},
            {QStringLiteral("playsLeft"), left}, {QStringLiteral("blockedReason"), blockedReason},
            {QStringLiteral("blockedUntil"), blockedUntil}, {QStringLiteral("blackouts"), blackouts(caller)},
            {QStringLiteral("games"), games}, {QStringLiteral("sets"), sets}};
    }

    QJsonObject startBreak(const Caller &caller, const FieldCall &call)
    {
        // The checks run from the request itself to the coaching's switch, the daily limit and the
        // blackout. The first one that fails decides the message. Nothing is stored until they
        // have all passed.
        const QString game = call.requiredText(QStringLiteral("game"));
        const QString level = call.requiredText(QStringLiteral("level"));
        if (!isGameKind(game) || !isGameLevel(level))
            throw FieldError(QStringLiteral("No such game or level."));
        const QJsonObject settings = breakSettings(caller);
        if (!settings.value(QStringLiteral("on")).toBool())
            throw FieldError(QStringLiteral("Brain breaks are turned off for this coaching."));
        // The limit is shared by the scored games together. A relax game can be started with no
        // plays left.
        if (isScoredGame(game) && playsLeft(caller) <= 0)
            throw FieldError(QStringLiteral("That's all the brain breaks for today. Come back tomorrow."));
        if (const std::optional<QJsonObject> blackout = blackoutAt(caller, m_world.now()))
            throw FieldError(QStringLiteral("Games are closed now: %1.").arg(text(*blackout, "why")));
        QJsonObject slot{{QStringLiteral("game"), game}, {QStringLiteral("level"), level}};
        if (const std::optional<QString> setId = call.text(QStringLiteral("setId"))) {
            // A set is made for one game, and dealing it to another would give a layout of the
            // wrong shape. Both an unknown set and one for a different game are therefore refused.
            const std::optional<QJsonObject> set
                = recordById(settings.value(QStringLiteral("sets")).toArray(), *setId);
            if (!set || text(*set, "game") != game)
                throw FieldError(QStringLiteral("That set is not for this game."));
            slot.insert(QStringLiteral("setId"), *setId);
        }
        // The length of the round comes from the coaching's settings for this game. If the game is
        // not listed there, the slot has no seconds and gameRound falls back to 60.
        for (const QJsonValue &entry : settings.value(QStringLiteral("games")).toArray()) {
            if (text(entry.toObject(), "game") == game)
                slot.insert(
                    QStringLiteral("seconds"), entry.toObject().value(QStringLiteral("defaultSeconds")));
        }
        const QString playId = newRecordId(QStringLiteral("break"));
        const QJsonObject round = gameRound(caller, playId, slot);
        // The owner is stored with the round, so finishBreak can tell whether the caller is the
        // one who started it.
        m_breaks.insert(playId, {studentKey(caller), round});
        return round;
    }

    QJsonObject finishBreak(const Caller &caller, const QString &playId, const QJsonArray &events)
    {
        const auto found = m_breaks.constFind(playId);
        // Another student's round is answered just like an unknown id, so the reply does not
        // reveal that it exists.
        if (found == m_breaks.constEnd() || found->first != studentKey(caller))
            notFound(QStringLiteral("The game"));
        // A copy is needed, because removing the entry on the next line invalidates the iterator.
        const QJsonObject round = found->second;
        // Each round can be finished once: a second call with the same id finds nothing. The entry
        // is gone even if judging throws for a malformed move, unlike in finishGame, where the
        // play remains.
        m_breaks.remove(playId);
        QJsonObject result = judge(round, events);
        const QString game = text(round, "game");
        // A play counts once it is judged: a round left unfinished uses up
        // nothing.
        if (isScoredGame(game))
            ++m_playedToday[studentKey(caller) + u'|' + game];
        const qint64 score = result.value(QStringLiteral("score")).toInteger();
        // The old best has to be read before the new one is stored, or the score would be compared
        // with itself and never count as higher.
        const QJsonValue best = bestOf(caller, game);
        // A new best needs a scored game, a valid result and a strictly higher score. With a best
        // of 40, another 40 is not new, but a first valid score is, even if it is 0.
        const bool newBest = isScoredGame(game) && result.value(QStringLiteral("valid")).toBool()
            && (best.isNull() || score > best.toInteger());
        if (newBest)
            m_best.insert(studentKey(caller) + u'|' + game, score);
        result.insert(QStringLiteral("playId"), playId);
        result.insert(QStringLiteral("game"), game);
        // Read again after the update, so a new best is already included.
        result.insert(QStringLiteral("best"), bestOf(caller, game));
        result.insert(QStringLiteral("newBest"), newBest);
        result.insert(QStringLiteral("points"), score);
        return result;
    }

    QJsonArray rewards(const Caller &caller) const
    {
        // Rewards come straight from the data, filed by student id. Nothing played in this run
        // adds to them, and a student without an entry gets an empty list.
        return coaching(caller).value(QStringLiteral("rewards")).toObject().value(caller.studentId).toArray();
    }

private:
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    QJsonObject challengeFor(const Caller &caller, const QString &challengeId) const
    {
        const std::optional<QJsonObject> challenge
            = recordById(coaching(caller).value(QStringLiteral("challenges")).toArray(), challengeId);
        // The dereference below relies on notFound leaving by an exception.
        if (!challenge)
            notFound(QStringLiteral("The challenge"));
        return *challenge;
    }

    std::pair<QJsonObject, QJsonObject> dropFor(const Caller &caller, const QString &dropId) const
    {
        // The caller gives only a drop's id, so the drops of each challenge are searched in turn
        // and the first match wins. Ids therefore need to be unique across the coaching's
        // challenges. The owning challenge is returned as well, since callers need its dates and
        // its time per question.
        for (const QJsonValue &challenge : coaching(caller).value(QStringLiteral("challenges")).toArray()) {
            const auto drop = recordById(challenge.toObject().value(QStringLiteral("drops")).toArray(),
                dropId, QStringLiteral("dropId"));
            if (drop)
                return {challenge.toObject(), *drop};
        }
        notFound(QStringLiteral("The round"));
    }

    QString status(const QJsonObject &challenge) const
    {
        // Compares whole local days, and both the first and the last day count as running. A
        // challenge from 3 to 5 May is still running late on 5 May and has ended on 6 May.
        const QDate today = localDay(m_world.now());
        if (today < QDate::fromString(text(challenge, "startDate"), Qt::ISODate))
            return QStringLiteral("SCHEDULED");
        return today > QDate::fromString(text(challenge, "endDate"), Qt::ISODate) ? QStringLiteral("ENDED")
                                                                                  : QStringLiteral("RUNNING");
    }

    static qint64 secondsPerQuestion(const QJsonObject &challenge)
    {
        // One place for the default of 20 seconds, so that the listing, the countdown and the
        // scoring agree when a challenge sets no time of its own.
        return challenge.value(QStringLiteral("secondsPerQuestion")).toInt(20);
    }

    Play *playOf(const Caller &caller, const QString &dropId)
    {
        // There is at most one match, because start looks here before it adds a play. The pointer
        // leads into m_plays and is good only until the map changes.
        for (Play &play : m_plays) {
            if (play.studentKey == studentKey(caller) && play.dropId == dropId)
                return &play;
        }
        return nullptr;
    }

    Play &ownPlay(const Caller &caller, const QString &playId)
    {
        const auto play = m_plays.find(playId);
        // An unknown id and another student's play give the same error. Ownership is tested before
        // `finished`, so a stranger does not learn the state of the play either.
        if (play == m_plays.end() || play->studentKey != studentKey(caller))
            notFound(QStringLiteral("The play"));
        if (play->finished)
            throw FieldError(QStringLiteral("This play has ended."));
        return *play;
    }

    // The student's points in a challenge: earlier rounds from the data and
    // every round finished in this run.
    qint64 pointsOf(const Caller &caller, const QJsonObject &challenge) const
    {
        qint64 points
            = challenge.value(QStringLiteral("myPoints")).toObject().value(caller.studentId).toInteger();
        // Running plays are left out, so the board moves only when a play ends. With 300 points in
        // the data and a finished play worth 173, the total is 473.
        for (const Play &play : m_plays) {
            if (play.studentKey == studentKey(caller) && play.challengeId == text(challenge, "id")
                && play.finished)
                points += play.score;
        }
        return points;
    }

    qint64 playsOf(const Caller &caller, const QJsonObject &challenge) const
    {
        qint64 plays
            = challenge.value(QStringLiteral("myPlays")).toObject().value(caller.studentId).toInteger();
        // Adds 1 for each play that passes the same test as in pointsOf, so the two figures on a
        // board row describe the same plays. Abandoned plays count too.
        for (const Play &play : m_plays)
            plays += play.studentKey == studentKey(caller) && play.challengeId == text(challenge, "id")
                && play.finished;
        return plays;
    }

    // Everyone's standing, best first; the caller is on the board once they
    // have played.
    QList<QJsonObject> standings(const Caller &caller, const QJsonObject &challenge) const
    {
        QList<QJsonObject> rows;
        for (const QJsonValue &entry : challenge.value(QStringLiteral("board")).toArray()) {
            const QJsonObject other = entry.toObject();
            // The data's own row for the caller is skipped, because theirs is rebuilt below from
            // myPoints, myPlays and this run. Keeping both would list them twice.
            if (text(other, "studentId") == caller.studentId)
                continue;
            rows.append(QJsonObject{{QStringLiteral("name"), other.value(QStringLiteral("name"))},
                {QStringLiteral("photoUrl"), other.value(QStringLiteral("photoUrl"))},
                {QStringLiteral("points"), other.value(QStringLiteral("points"))},
                {QStringLiteral("plays"), other.value(QStringLiteral("plays"))},
                {QStringLiteral("isMe"), false}});
        }
        if (playsOf(caller, challenge) > 0) {
            rows.append(QJsonObject{
                {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))},
                {QStringLiteral("points"), pointsOf(caller, challenge)},
                {QStringLiteral("plays"), playsOf(caller, challenge)}, {QStringLiteral("isMe"), true}});
        }
        // The stable sort keeps equal scores in the order they were added. The caller is added
        // last and so stands below others with the same points.
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("points")).toInteger()
                > b.value(QStringLiteral("points")).toInteger();
        });
        // Ranks are plain positions, so ties do not share one: points of 500, 473 and 473 get
        // ranks 1, 2 and 3.
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i].insert(QStringLiteral("rank"), i + 1);
        return rows;
    }

    std::optional<qint64> rankOf(const Caller &caller, const QJsonObject &challenge) const
    {
        // Ranks come from the same list the leaderboard shows, so the two cannot disagree. There
        // is none until the student has at least one play that counts.
        for (const QJsonObject &row : standings(caller, challenge)) {
            if (row.value(QStringLiteral("isMe")).toBool())
                return row.value(QStringLiteral("rank")).toInteger();
        }
        return std::nullopt;
    }

    QJsonObject challengeRecord(const Caller &caller, const QJsonObject &challenge)
    {
        const QString state = status(challenge);
        const QDateTime now = m_world.now();
        QJsonArray open;
        // Drops are listed only while the challenge runs, whatever their own opening times say.
        if (state == QLatin1String("RUNNING")) {
            for (const QJsonValue &entry : challenge.value(QStringLiteral("drops")).toArray()) {
                const QJsonObject drop = entry.toObject();
                if (now < momentOf(drop, "opensAt") || now >= momentOf(drop, "closesAt"))
                    continue;
                // Null when the student has not started this drop. `played` and `inProgress` are
                // then both false, and the drop can be started.
                const Play *play = playOf(caller, text(drop, "dropId"));
                QJsonObject record{{QStringLiteral("dropId"), drop.value(QStringLiteral("dropId"))},
                    {QStringLiteral("challengeId"), challenge.value(QStringLiteral("id"))},
                    {QStringLiteral("challengeName"), challenge.value(QStringLiteral("name"))},
                    {QStringLiteral("kind"), drop.value(QStringLiteral("kind"))},
                    {QStringLiteral("opensAt"), drop.value(QStringLiteral("opensAt"))},
                    {QStringLiteral("closesAt"), drop.value(QStringLiteral("closesAt"))},
                    {QStringLiteral("questionCount"),
                        drop.value(QStringLiteral("questions")).toArray().size()},
                    {QStringLiteral("secondsPerQuestion"), secondsPerQuestion(challenge)},
                    {QStringLiteral("played"), play && play->finished},
                    {QStringLiteral("inProgress"), play && !play->finished},
                    {QStringLiteral("myScore"),
                        play && play->finished ? QJsonValue(play->score) : QJsonValue()},
                    {QStringLiteral("gameWeight"), drop.value(QStringLiteral("gameWeight"))},
                    {QStringLiteral("game"), drop.value(QStringLiteral("game"))}};
                open.append(record);
            }
        }
        const std::optional<qint64> rank = rankOf(caller, challenge);
        const QJsonObject next = challenge.value(QStringLiteral("next")).toObject();
        QJsonObject record = challenge;
        // These keys hold the raw data behind the answer, including other students' points by id,
        // and must not go out with the copy. Some return below in another form: myPoints as the
        // caller's own total, and `next` split into the four next fields.
        for (const char *key : {"drops", "board", "myPoints", "myPlays", "next"})
            record.remove(QLatin1String(key));
        record.insert(QStringLiteral("status"), state);
        // Days to the end while it runs; to the start while it is scheduled.
        const char *until = state == QLatin1String("SCHEDULED") ? "startDate" : "endDate";
        // On 3 May a challenge ending on 5 May has 2 days left, and on its last day 0. Once it has
        // ended the difference is negative and is held at 0.
        record.insert(QStringLiteral("daysLeft"),
            std::max<qint64>(
                0, localDay(now).daysTo(QDate::fromString(text(challenge, until), Qt::ISODate))));
        record.insert(QStringLiteral("myPoints"), pointsOf(caller, challenge));
        record.insert(QStringLiteral("myRank"), rank ? QJsonValue(*rank) : QJsonValue());
        // Counts the caller only if they are on the board, so the number grows by one when their
        // first play finishes.
        record.insert(QStringLiteral("players"), standings(caller, challenge).size());
        record.insert(QStringLiteral("secondsPerQuestion"), secondsPerQuestion(challenge));
        record.insert(QStringLiteral("open"), open);
        record.insert(QStringLiteral("nextAt"), next.value(QStringLiteral("at")));
        record.insert(QStringLiteral("nextKind"), next.value(QStringLiteral("kind")));
        record.insert(QStringLiteral("nextTopic"), next.value(QStringLiteral("topic")));
        record.insert(QStringLiteral("nextGame"), next.value(QStringLiteral("game")));
        QJsonArray winners;
        for (const QJsonValue &entry : challenge.value(QStringLiteral("winners")).toArray()) {
            QJsonObject winner = entry.toObject();
            // The comparison is made here because the winner type sent to the client has no
            // student id to compare with.
            winner.insert(QStringLiteral("isMe"), text(winner, "studentId") == caller.studentId);
            winners.append(winner);
        }
        record.insert(QStringLiteral("winners"), winners);
        return record;
    }

    // Ends a play, whether by the last answer, a judged game or giving up. The score must be final
    // before the call.
    void finish(const Caller &caller, Play &play, bool early)
    {
        // Has to be set before the rank is worked out, since the standings ignore unfinished
        // plays. The other way round, this round's points would be missing from its own rank.
        play.finished = true;
        play.endedEarly = early;
        play.rank = rankOf(caller, challengeFor(caller, play.challengeId));
    }

    // Builds the client's view of a play in whichever state it is: a running one carries its
    // current question or game round, a finished one its summary.
    QJsonObject playRecord(const Play &play) const
    {
        const auto [challenge, drop] = dropForPlay(play);
        const QJsonArray questions = drop.value(QStringLiteral("questions")).toArray();
        // A game counts as a single item, as its drop has no questions to count.
        const qint64 total = play.round.isEmpty() ? questions.size() : 1;
        QJsonObject record{{QStringLiteral("playId"), play.playId}, {QStringLiteral("dropId"), play.dropId},
            {QStringLiteral("challengeId"), play.challengeId},
            {QStringLiteral("challengeName"), challenge.value(QStringLiteral("name"))},
            {QStringLiteral("total"), total}, {QStringLiteral("index"), play.index},
            {QStringLiteral("score"), play.score}, {QStringLiteral("correctCount"), play.correct},
            {QStringLiteral("streak"), play.streak}, {QStringLiteral("finished"), play.finished},
            {QStringLiteral("secondsLeft"), 0.0}};
        if (!play.round.isEmpty())
            record.insert(QStringLiteral("game"), play.round);
        // For a game this is skipped, as the question list is empty and index 0 is not below 0.
        if (!play.finished && play.index < questions.size()) {
            const QJsonObject question = questions.at(play.index).toObject();
            const qint64 seconds = secondsPerQuestion(challenge);
            const double elapsed = play.questionStartedAt.msecsTo(m_world.now()) / 1000.0;
            // Worked out afresh at each call: 5 seconds into a 20-second question it gives 15. It
            // stops at 0 even though answer still accepts an option for one more second.
            record.insert(QStringLiteral("secondsLeft"), std::max(0.0, double(seconds) - elapsed));
            // The fields are picked one by one rather than copying the question, which also holds
            // the correct option and the explanation. Those must not reach the student before they
            // have answered.
            record.insert(QStringLiteral("question"),
                QJsonObject{{QStringLiteral("id"), question.value(QStringLiteral("id"))},
                    {QStringLiteral("index"), play.index}, {QStringLiteral("type"), QStringLiteral("MCQ")},
                    {QStringLiteral("text"), question.value(QStringLiteral("text"))},
                    {QStringLiteral("options"), question.value(QStringLiteral("options"))},
                    {QStringLiteral("mediaKind"), question.value(QStringLiteral("mediaKind"))},
                    {QStringLiteral("mediaUrl"), question.value(QStringLiteral("mediaUrl"))},
                    {QStringLiteral("seconds"), seconds}});
        }
        if (play.finished) {
            QJsonObject summary{{QStringLiteral("score"), play.score},
                {QStringLiteral("correctCount"), play.correct}, {QStringLiteral("total"), total},
                {QStringLiteral("bestStreak"), play.bestStreak}, {QStringLiteral("points"), play.score},
                {QStringLiteral("endedEarly"), play.endedEarly},
                {QStringLiteral("rank"), play.rank ? QJsonValue(*play.rank) : QJsonValue()},
                {QStringLiteral("previousRank"),
                    play.previousRank ? QJsonValue(*play.previousRank) : QJsonValue()}};
            // Present only for a judged game. The raw score and the weight are shown side by side
            // so that the client can explain how the points came about.
            if (play.gameScore) {
                summary.insert(QStringLiteral("gameScore"), *play.gameScore);
                summary.insert(
                    QStringLiteral("gameWeight"), drop.value(QStringLiteral("gameWeight")).toDouble(1));
                if (!play.gameRejected.isEmpty())
                    summary.insert(QStringLiteral("gameRejected"), play.gameRejected);
            }
            record.insert(QStringLiteral("summary"), summary);
        }
        return record;
    }

    // Does the work of dropFor for code that has a play but no caller.
    std::pair<QJsonObject, QJsonObject> dropForPlay(const Play &play) const
    {
        // Depends on the key starting with the coaching code and a '|': "abc|7" gives "abc".
        // Changing how the key is put together means changing this line too.
        const QString coachingCode = play.studentKey.section(u'|', 0, 0);
        for (const QJsonValue &challenge :
            m_world.coaching(coachingCode).value(QStringLiteral("challenges")).toArray()) {
            if (const auto drop = recordById(challenge.toObject().value(QStringLiteral("drops")).toArray(),
                    play.dropId, QStringLiteral("dropId")))
                return {challenge.toObject(), *drop};
        }
        // Unlike dropFor this does not throw. The record is then built from empty objects, without
        // a challenge name or a question.
        return {};
    }

    // A round for a game slot ({game, level, seconds, setId}) as plays answer
    // it: the layout travels as JSON text.
    QJsonObject gameRound(const Caller &caller, const QString &playId, const QJsonObject &slot) const
    {
        const QString game = text(slot, "game");
        const QString level = slot.value(QStringLiteral("level")).toString(QStringLiteral("EASY"));
        // The seed is between 0 and 999999, which fits the 32-bit Int that GraphQL uses.
        const quint32 seed = QRandomGenerator::global()->generate() % 1000000;
        // When no set matches, an empty object goes to dealRound in its place.
        const std::optional<QJsonObject> set
            = recordById(breakSettings(caller).value(QStringLiteral("sets")).toArray(), text(slot, "setId"));
        const QJsonObject layout = dealRound(game, level, seed, set.value_or(QJsonObject()));
        // This object is both what the client receives and what is kept for judging, so a key
        // changed here has to be changed in judge as well.
        return {{QStringLiteral("playId"), playId}, {QStringLiteral("game"), game},
            {QStringLiteral("level"), level},
            {QStringLiteral("seconds"), slot.value(QStringLiteral("seconds")).toInt(60)},
            {QStringLiteral("seed"), qint64(seed)}, {QStringLiteral("scored"), isScoredGame(game)},
            {QStringLiteral("round"),
                QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact))}};
    }

    // Scores a list of moves against a round made by gameRound. It changes no state, and the
    // callers decide what the result counts for.
    static QJsonObject judge(const QJsonObject &round, const QJsonArray &events)
    {
        // The layout is read back from the round kept on this side. The client sends only its
        // moves and cannot supply a layout of its own.
        const QJsonObject layout = QJsonDocument::fromJson(text(round, "round").toUtf8()).object();
        // All moves are checked before any is judged, so one bad entry rejects the whole list
        // instead of leaving a partial score.
        for (const QJsonValue &event : events) {
            const FieldCall checked{event.toObject(), std::nullopt};
            if (!checked.integer(QStringLiteral("t")) || !checked.integer(QStringLiteral("a")))
                throw FieldError(QStringLiteral("Every move needs a time and what it acted on."));
            // This field is optional, so a move without it passes. The returned value is not
            // needed here.
            checked.integer(QStringLiteral("b"));
        }
        return judgeRound(
            text(round, "game"), layout, round.value(QStringLiteral("seconds")).toInteger(), events);
    }

    QJsonObject breakSettings(const Caller &caller) const
    {
        return coaching(caller).value(QStringLiteral("brainBreak")).toObject();
    }

    // The coaching's blackouts, and the one the switch put around now.
    QJsonArray blackouts(const Caller &caller) const
    {
        QJsonArray list = breakSettings(caller).value(QStringLiteral("blackouts")).toArray();
        // Put at the front, so blackoutAt finds it first and its reason is shown when it overlaps
        // one of the coaching's own.
        if (!m_closedNow.isEmpty())
            list.prepend(m_closedNow);
        return list;
    }

    std::optional<QJsonObject> blackoutAt(const Caller &caller, const QDateTime &moment) const
    {
        for (const QJsonValue &entry : blackouts(caller)) {
            const QJsonObject blackout = entry.toObject();
            // The start belongs to the blackout and the end does not: with a window from 09:30 to
            // 12:00, games can be started again at exactly 12:00.
            if (momentOf(blackout, "start") <= moment && moment < momentOf(blackout, "end"))
                return blackout;
        }
        return std::nullopt;
    }

    qint64 playedToday(const Caller &caller, const QString &game) const
    {
        const QJsonObject seeded = breakSettings(caller)
                                       .value(QStringLiteral("playedToday"))
                                       .toObject()
                                       .value(caller.studentId)
                                       .toObject();
        // Plays in the data and plays finished in this run add up: 2 and 1 give 3. The key has to
        // be built exactly as in finishBreak, where the count is raised.
        return seeded.value(game).toInteger() + m_playedToday.value(studentKey(caller) + u'|' + game);
    }

    qint64 playsLeft(const Caller &caller) const
    {
        qint64 played = 0;
        // These are the games that use up the daily limit. A game that isScoredGame accepts but
        // this list lacks would be counted as played without lowering what is left, so the two
        // must be kept in step.
        for (const QString &game :
            {QStringLiteral("MEMORY_MATCH"), QStringLiteral("SCHULTE"), QStringLiteral("QUICK_MATH"),
                QStringLiteral("PATTERN_LOGIC"), QStringLiteral("ODD_ONE_OUT")})
            played += playedToday(caller, game);
        // One limit covers the listed games together: with a limit of 5, two rounds of one game
        // and one of another leave 2. Plays beyond the limit give 0, not a negative number.
        return std::max<qint64>(
            0, breakSettings(caller).value(QStringLiteral("dailyLimit")).toInt() - played);
    }

    QJsonValue bestOf(const Caller &caller, const QString &game) const
    {
        const QString key = studentKey(caller) + u'|' + game;
        // The run's value can stand in for the data's without comparing them, because finishBreak
        // stores one only when it beats the best known until then.
        if (m_best.contains(key))
            return m_best.value(key);
        const QJsonValue seeded = breakSettings(caller)
                                      .value(QStringLiteral("best"))
                                      .toObject()
                                      .value(caller.studentId)
                                      .toObject()
                                      .value(game);
        // A missing entry reads as undefined, which Qt does not treat as null. It is turned into a
        // real null because finishBreak tests isNull to recognise a first score, and because
        // inserting undefined into a QJsonObject would drop the key.
        return seeded.isDouble() ? seeded : QJsonValue(QJsonValue::Null);
    }

    World &m_world;
    // References and pointers from ownPlay and playOf lead into this map. Finished plays stay in
    // it, as points, ranks and the refusal of a second try depend on them.
    QHash<QString, Play> m_plays; // by play id
    // Holds only rounds that have been started and not yet finished.
    QHash<QString, std::pair<QString, QJsonObject>> m_breaks; // play id → student key, round
    QHash<QString, qint64> m_playedToday; // student key and game → plays in this run
    QHash<QString, qint64> m_best; // student key and game → best score reached in this run
    QJsonObject m_closedNow; // a blackout around the run's start, when switched on
};

// Declares the shapes that the fields answer with. The names have to match the JSON keys built
// above, and a field marked with an exclamation mark must have a value in each record, so a
// renamed key has to be changed in both places.
void addChallengeTypes(Schema &schema)
{
    schema.addType(QStringLiteral("Prize"),
        QStringLiteral(
            "fromRank: Int!, toRank: Int!, kind: String!, amount: Float, percent: Int, text: String, "
            "expiryDays: Int"));
    schema.addType(QStringLiteral("GameSlot"),
        QStringLiteral(
            "game: String!, level: String, seconds: Int!, setId: String, setName: String, scored: Boolean"));
    schema.addType(QStringLiteral("ChallengeDrop"),
        QStringLiteral(
            "dropId: ID!, challengeId: ID!, challengeName: String!, kind: String!, opensAt: DateTime, "
            "closesAt: DateTime!, questionCount: Int!, secondsPerQuestion: Int!, played: Boolean!, "
            "inProgress: Boolean!, myScore: Int, gameWeight: Float, game: GameSlot"));
    schema.addType(QStringLiteral("ChallengeWinner"),
        QStringLiteral("position: Int!, name: String!, photoUrl: String, isMe: Boolean!, prize: Prize!"));
    schema.addType(QStringLiteral("MyChallenge"),
        QStringLiteral(
            "id: ID!, name: String!, description: String, coverUrl: String, startDate: String!, "
            "endDate: String!, status: String!, daysLeft: Int!, courseTitles: [String!]!, myPoints: Int!, "
            "myRank: Int, players: Int!, nextAt: DateTime, secondsPerQuestion: Int!, nextKind: String, "
            "nextTopic: String, nextGame: GameSlot, prizes: [Prize!]!, open: [ChallengeDrop!]!, "
            "winners: [ChallengeWinner!]!"));
    schema.addType(QStringLiteral("LeaderboardRow"),
        QStringLiteral(
            "rank: Int!, name: String!, photoUrl: String, points: Int!, plays: Int!, isMe: Boolean!"));
    schema.addType(QStringLiteral("Leaderboard"),
        QStringLiteral("title: String!, from: String, to: String, players: Int!, rows: [LeaderboardRow!]!, "
                       "me: LeaderboardRow"));
    schema.addType(QStringLiteral("ChallengeOption"), QStringLiteral("id: ID!, text: String!"));
    // Has no field for the correct option. The client learns it from ChallengeAnswer, after
    // answering.
    schema.addType(QStringLiteral("ChallengeQuestion"),
        QStringLiteral("id: ID!, index: Int!, type: String!, text: String!, options: [ChallengeOption!]!, "
                       "mediaKind: String, mediaUrl: String, seconds: Int!"));
    // `round` is a string holding JSON, so layouts of different games fit one type without the
    // schema describing each of them.
    schema.addType(QStringLiteral("GameRound"),
        QStringLiteral(
            "playId: ID!, game: String!, level: String!, seconds: Int!, seed: Int!, scored: Boolean!, "
            "round: String!"));
    schema.addType(QStringLiteral("ChallengeSummary"),
        QStringLiteral(
            "score: Int!, correctCount: Int!, total: Int!, bestStreak: Int!, points: Int!, rank: Int, "
            "previousRank: Int, endedEarly: Boolean!, gameScore: Int, gameWeight: Float, "
            "gameRejected: String"));
    schema.addType(QStringLiteral("ChallengePlay"),
        QStringLiteral(
            "playId: ID!, dropId: ID!, challengeId: ID!, challengeName: String!, total: Int!, index: Int!, "
            "score: Int!, correctCount: Int!, streak: Int!, finished: Boolean!, secondsLeft: Float!, "
            "question: ChallengeQuestion, game: GameRound, summary: ChallengeSummary"));
    schema.addType(QStringLiteral("ChallengeAnswer"),
        QStringLiteral(
            "questionId: ID!, correct: Boolean!, timedOut: Boolean!, correctOptionId: String, "
            "points: Int!, speedBonus: Int!, multiplier: Float!, streak: Int!, explanation: String, "
            "play: ChallengePlay!"));
    // Shared by challenge games and brain breaks. `points` is weighted in the first case and equal
    // to the score in the second.
    schema.addType(QStringLiteral("GameResult"),
        QStringLiteral(
            "playId: ID!, game: String!, score: Int!, valid: Boolean!, reason: String, "
            "completed: Boolean!, correct: Int!, mistakes: Int!, moves: Int!, seconds: Float!, best: Int, "
            "newBest: Boolean!, points: Int!"));
    schema.addType(
        QStringLiteral("ChallengeGameFinish"), QStringLiteral("result: GameResult!, play: ChallengePlay!"));
    // One move of a game. The two required numbers are the ones judge insists on, and `b` is
    // optional in both places.
    schema.addInputType(QStringLiteral("GameEventInput"), QStringLiteral("t: Int!, a: Int!, b: Int"));
    schema.addLeafType(QStringLiteral("GameKind"));
    schema.addLeafType(QStringLiteral("GameLevel"));
    schema.addType(
        QStringLiteral("GameBlackout"), QStringLiteral("start: DateTime!, end: DateTime!, why: String"));
    schema.addType(QStringLiteral("BrainBreakGame"),
        QStringLiteral(
            "game: String!, scored: Boolean!, defaultSeconds: Int!, best: Int, playedToday: Int!"));
    schema.addType(QStringLiteral("GameSetBrief"),
        QStringLiteral("id: ID!, name: String!, kind: String, game: String!, count: Int!"));
    schema.addType(QStringLiteral("BrainBreak"),
        QStringLiteral(
            "on: Boolean!, dailyLimit: Int!, playsLeft: Int!, blockedReason: String, blockedUntil: DateTime, "
            "blackouts: [GameBlackout!]!, games: [BrainBreakGame!]!, sets: [GameSetBrief!]!"));
    schema.addType(QStringLiteral("MyReward"),
        QStringLiteral(
            "id: ID!, challengeId: ID, challengeName: String!, position: Int!, announcedAt: DateTime, "
            "status: String!, statusNote: String, callAt: DateTime, couponCode: String, "
            "couponEndsAt: DateTime, certificateUrl: String, prize: Prize!"));
}

} // namespace

void addChallengesFields(Schema &schema, World &world, bool brainBreakClosedNow)
{
    addChallengeTypes(schema);
    // Each handler holds a copy of this pointer, so they work on one set of plays and the object
    // lives as long as any handler does. Separate objects would make a started play unknown to the
    // call that answers it.
    const auto fields = std::make_shared<ChallengesFields>(world, brainBreakClosedNow);
    // Shared by the two finishing mutations. If the argument is missing or not a list, the judge
    // gets an empty list of moves.
    const auto events
        = [](const FieldCall &call) { return call.arguments.value(QStringLiteral("events")).toArray(); };

    schema.addQuery(QStringLiteral("Quorvel_tutorMyChallenges: [MyChallenge!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->challenges(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyChallengeLeaderboard(challengeId: String!): Leaderboard!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->leaderboard(call.signedIn(), call.requiredText(QStringLiteral("challengeId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorStartChallenge(dropId: String!): ChallengePlay!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->start(call.signedIn(), call.requiredText(QStringLiteral("dropId")));
        });
    // optionId may be left out. That is how a client reports that the time ran out, and it is
    // scored as a timeout.
    schema.addMutation(QStringLiteral("Quorvel_tutorAnswerChallenge(playId: String!, questionId: String!, "
                                      "optionId: String): ChallengeAnswer!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->answer(call.signedIn(), call); });
    schema.addMutation(QStringLiteral("Quorvel_tutorAbandonChallenge(playId: String!): ChallengePlay!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->abandon(call.signedIn(), call.requiredText(QStringLiteral("playId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorFinishChallengeGame(playId: String!, events: [GameEventInput!]!): "
                       "ChallengeGameFinish!"),
        Access::SignedIn, [fields, events](const FieldCall &call) -> QJsonValue {
            return fields->finishGame(
                call.signedIn(), call.requiredText(QStringLiteral("playId")), events(call));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyBrainBreak: BrainBreak!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->brainBreak(call.signedIn()); });
    // The round returned here carries the playId that has to be sent back with the moves to finish
    // the break.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorStartBrainBreak(game: GameKind!, level: GameLevel!, setId: String): "
                       "GameRound!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->startBreak(call.signedIn(), call); });
    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorFinishBrainBreak(playId: String!, events: [GameEventInput!]!): GameResult!"),
        Access::SignedIn, [fields, events](const FieldCall &call) -> QJsonValue {
            return fields->finishBreak(
                call.signedIn(), call.requiredText(QStringLiteral("playId")), events(call));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyRewards: [MyReward!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->rewards(call.signedIn()); });
}

} // namespace qv::sample
