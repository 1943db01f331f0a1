/*
 * Turns the JSON of challenges, plays, rewards and brain-break games into plain value records, and
 * answers small questions about them, such as how a prize is worded or whether a blackout covers a
 * moment. Data flows one way: a fromJson fills its record key by key through the read helpers, and
 * larger records call the fromJson of the ones they hold, so a ChallengeAnswer brings a
 * ChallengePlay with its question, game and summary. No state is shared between calls. Words
 * compared later, such as a prize's kind, are upper-cased while reading, and the comparing methods
 * rely on that. A read whose result is dropped names a key that the record has no field for.
 */
#include "api/challenge_models.h"

#include "api/model_reading.h"

namespace qv {

namespace {

// Later code compares these words with exact literals, so the case is settled here once: "money"
// becomes "MONEY". The fallback is returned untouched, so a caller must pass it in upper case
// already.
QString upperText(const QJsonObject &json, QStringView key, const QString &fallback)
{
    const std::optional<QString> text = read::optText(json, key);
    return text ? text->toUpper() : fallback;
}

// The record always ends up with some GameKind: when parse yields none, the caller's fallback
// stands in. Slots and sets fall back to MemoryMatch, brain-break games to Breathing, the same
// values their fields start with.
GameKind readGameKind(const QJsonObject &json, GameKind fallback)
{
    return GameKindApi::parse(read::optText(json, u"game")).value_or(fallback);
}

} // namespace

Prize Prize::fromJson(const QJsonObject &json)
{
    Prize prize;
    prize.fromRank = read::count(json, u"fromRank");
    prize.toRank = read::count(json, u"toRank");
    // Must be upper-cased before it is stored: icon(), value() and isBadge() compare it
    // case-sensitively, and "coupon" would otherwise get the gift icon and lose its percent
    // wording.
    prize.kind = upperText(json, u"kind", QStringLiteral("CUSTOM"));
    // These three stay optional because value() treats an absent figure differently from zero: a
    // percent of 0 is still shown as "0%".
    prize.amount = read::optStrictAmount(json, u"amount");
    prize.percent = read::optCount(json, u"percent");
    prize.text = read::optText(json, u"text");
    read::optCount(json, u"expiryDays");
    return prize;
}

// Any kind not listed, "CUSTOM" included, gets the gift, so a new kind from the server still has a
// picture.
QString Prize::icon() const
{
    if (kind == QLatin1String("MONEY"))
        return QStringLiteral("💰");
    if (kind == QLatin1String("TROPHY"))
        return QStringLiteral("🏆");
    if (kind == QLatin1String("BADGE"))
        return QStringLiteral("🎖️");
    if (kind == QLatin1String("COUPON"))
        return QStringLiteral("🎟️");
    if (kind == QLatin1String("CALL"))
        return QStringLiteral("📞");
    if (kind == QLatin1String("CERTIFICATE"))
        return QStringLiteral("📜");
    return QStringLiteral("🎁");
}

std::optional<QString> Prize::value() const
{
    const bool coupon = kind == QLatin1String("COUPON");
    // The percent is tried first, so a coupon with percent 15 and amount 500 reads "15%" and its
    // amount is not shown. A percent on any other kind is ignored.
    if (coupon && percent)
        return QString::number(*percent) + u'%';
    if (coupon || kind == QLatin1String("MONEY")) {
        // Money or a flat coupon without an amount gives nothing at all; the prize's own text is
        // not used in its place.
        if (!amount)
            return std::nullopt;
        return QStringLiteral("₹") + moneyText(*amount);
    }
    // Reached only by kinds other than MONEY and COUPON. The text is itself optional, so the
    // result may still be none.
    return text;
}

QString Prize::ranks() const
{
    // Equal ends mean a single place: 1 and 1 give "#1", while 4 and 10 give "#4–10", with one "#"
    // for the pair.
    if (fromRank == toRank)
        return u'#' + QString::number(fromRank);
    return u'#' + QString::number(fromRank) + QStringLiteral("–") + QString::number(toRank);
}

// A trophy counts as a badge too, although icon() gives the two different pictures.
bool Prize::isBadge() const
{
    return kind == QLatin1String("TROPHY") || kind == QLatin1String("BADGE");
}

GameSlot GameSlot::fromJson(const QJsonObject &json)
{
    GameSlot slot;
    slot.game = readGameKind(json, GameKind::MemoryMatch);
    read::optText(json, u"level");
    slot.seconds = read::count(json, u"seconds");
    read::optText(json, u"setName");
    read::optFlag(json, u"scored");
    return slot;
}

ChallengeDrop ChallengeDrop::fromJson(const QJsonObject &json)
{
    ChallengeDrop drop;
    drop.dropId = read::requiredText(json, u"dropId");
    read::optText(json, u"challengeId");
    drop.challengeName = read::text(json, u"challengeName");
    read::optText(json, u"kind");
    // Without a closing time the drop is taken to close at the very moment it is read, so it does
    // not look open without end.
    drop.closesAt = read::moment(json, u"closesAt", QDateTime::currentDateTime());
    drop.questionCount = read::count(json, u"questionCount");
    drop.secondsPerQuestion = read::count(json, u"secondsPerQuestion");
    drop.inProgress = read::flag(json, u"inProgress");
    read::optStrictAmount(json, u"gameWeight");
    // Stays unset when the drop has no game object, which is how a reader tells a drop of
    // questions from one played as a game.
    drop.game = read::recordIfObject<GameSlot>(json, u"game");
    return drop;
}

ChallengeWinner ChallengeWinner::fromJson(const QJsonObject &json)
{
    ChallengeWinner winner;
    winner.position = read::count(json, u"position");
    winner.name = read::text(json, u"name");
    read::optText(json, u"photoUrl");
    winner.isMe = read::flag(json, u"isMe");
    // The prize is a plain member, not an optional one, so its object is asked for as required,
    // unlike the nested records read with recordIfObject.
    winner.prize = Prize::fromJson(read::requiredObject(json, u"prize"));
    return winner;
}

MyChallenge MyChallenge::fromJson(const QJsonObject &json)
{
    MyChallenge challenge;
    challenge.id = read::requiredText(json, u"id");
    challenge.name = read::text(json, u"name");
    challenge.description = read::optText(json, u"description");
    read::optText(json, u"coverUrl");
    challenge.startDate = read::text(json, u"startDate");
    challenge.endDate = read::text(json, u"endDate");
    // running() compares this with "RUNNING", so a challenge sent without a status counts as
    // running.
    challenge.status = upperText(json, u"status", QStringLiteral("RUNNING"));
    challenge.daysLeft = read::count(json, u"daysLeft");
    read::strictTextList(json, u"courseTitles");
    read::optCount(json, u"myPoints");
    challenge.myRank = read::optCount(json, u"myRank");
    read::optCount(json, u"players");
    // Given no fallback, unlike a drop's closesAt: no next date stays "none" and is not turned
    // into the present moment.
    challenge.nextAt = read::moment(json, u"nextAt");
    read::optCount(json, u"secondsPerQuestion");
    const std::optional<QString> nextKind = read::optText(json, u"nextKind");
    // upperText would need a fallback word; here a missing kind has to stay unset, so the
    // upper-casing is done by hand.
    if (nextKind)
        challenge.nextKind = nextKind->toUpper();
    challenge.nextTopic = read::trimmedText(json, u"nextTopic");
    challenge.nextGame = read::recordIfObject<GameSlot>(json, u"nextGame");
    // Each element of these lists goes through its own type's fromJson, so the rules for prizes,
    // such as the upper-cased kind, hold here and inside the winners alike.
    challenge.prizes = read::strictRecordList<Prize>(json, u"prizes");
    challenge.open = read::strictRecordList<ChallengeDrop>(json, u"open");
    challenge.winners = read::strictRecordList<ChallengeWinner>(json, u"winners");
    return challenge;
}

LeaderboardRow LeaderboardRow::fromJson(const QJsonObject &json)
{
    LeaderboardRow row;
    row.rank = read::count(json, u"rank");
    row.name = read::text(json, u"name");
    row.photoUrl = read::optText(json, u"photoUrl");
    row.points = read::count(json, u"points");
    read::optCount(json, u"plays");
    row.isMe = read::flag(json, u"isMe");
    return row;
}

Leaderboard Leaderboard::fromJson(const QJsonObject &json)
{
    Leaderboard board;
    board.title = read::text(json, u"title");
    read::optText(json, u"from");
    read::optText(json, u"to");
    read::optCount(json, u"players");
    board.rows = read::strictRecordList<LeaderboardRow>(json, u"rows");
    // Read from its own key and not looked up in the rows, so the student's standing can be
    // present even when the listed rows do not include it.
    board.me = read::recordIfObject<LeaderboardRow>(json, u"me");
    return board;
}

ChallengeOption ChallengeOption::fromJson(const QJsonObject &json)
{
    // Braces fill the fields in the order they are declared, id and then text; swapping the
    // members in the struct would swap the values without a compile error.
    return ChallengeOption{read::requiredText(json, u"id"), read::text(json, u"text")};
}

ChallengeQuestion ChallengeQuestion::fromJson(const QJsonObject &json)
{
    ChallengeQuestion question;
    question.id = read::requiredText(json, u"id");
    read::optCount(json, u"index");
    read::optText(json, u"type");
    question.text = read::text(json, u"text");
    question.options = read::strictRecordList<ChallengeOption>(json, u"options");
    question.mediaKind = read::optText(json, u"mediaKind");
    question.mediaUrl = read::optText(json, u"mediaUrl");
    question.seconds = read::count(json, u"seconds");
    return question;
}

ChallengeSummary ChallengeSummary::fromJson(const QJsonObject &json)
{
    ChallengeSummary summary;
    summary.score = read::count(json, u"score");
    summary.correctCount = read::count(json, u"correctCount");
    summary.total = read::count(json, u"total");
    summary.bestStreak = read::count(json, u"bestStreak");
    read::optCount(json, u"points");
    // Both ranks stay optional so that "no rank" is not mistaken for rank 0; check each before
    // comparing them.
    summary.rank = read::optCount(json, u"rank");
    summary.previousRank = read::optCount(json, u"previousRank");
    summary.endedEarly = read::flag(json, u"endedEarly");
    summary.gameScore = read::optCount(json, u"gameScore");
    summary.gameWeight = read::optStrictAmount(json, u"gameWeight");
    summary.gameRejected = read::optText(json, u"gameRejected");
    return summary;
}

ChallengePlay ChallengePlay::fromJson(const QJsonObject &json)
{
    ChallengePlay play;
    play.playId = read::requiredText(json, u"playId");
    play.dropId = read::requiredText(json, u"dropId");
    play.challengeId = read::text(json, u"challengeId");
    play.challengeName = read::text(json, u"challengeName");
    play.total = read::count(json, u"total");
    play.index = read::count(json, u"index");
    play.score = read::count(json, u"score");
    play.correctCount = read::count(json, u"correctCount");
    play.streak = read::count(json, u"streak");
    play.finished = read::flag(json, u"finished");
    // A fractional number, unlike the whole counts around it.
    play.secondsLeft = read::strictAmount(json, u"secondsLeft");
    // Question, game and summary are read independently of each other and of `finished`; nothing
    // here enforces that exactly one is present, so test each before use.
    play.question = read::recordIfObject<ChallengeQuestion>(json, u"question");
    play.game = read::recordIfObject<GameRound>(json, u"game");
    play.summary = read::recordIfObject<ChallengeSummary>(json, u"summary");
    return play;
}

ChallengeAnswer ChallengeAnswer::fromJson(const QJsonObject &json)
{
    ChallengeAnswer answer;
    answer.questionId = read::requiredText(json, u"questionId");
    answer.correct = read::flag(json, u"correct");
    answer.timedOut = read::flag(json, u"timedOut");
    answer.correctOptionId = read::optText(json, u"correctOptionId");
    answer.points = read::count(json, u"points");
    answer.speedBonus = read::count(json, u"speedBonus");
    // Falls back to 1, the neutral factor: a missing multiplier means the points were not scaled,
    // where 0 would read as wiping them out.
    answer.multiplier = read::strictAmount(json, u"multiplier", 1);
    answer.streak = read::count(json, u"streak");
    read::optText(json, u"explanation");
    // The answer carries a complete play, read by the same code as a freshly fetched one, with its
    // own score and streak beside the answer's.
    answer.play = ChallengePlay::fromJson(read::requiredObject(json, u"play"));
    return answer;
}

MyReward MyReward::fromJson(const QJsonObject &json)
{
    MyReward reward;
    reward.id = read::requiredText(json, u"id");
    read::optText(json, u"challengeId");
    reward.challengeName = read::text(json, u"challengeName");
    reward.position = read::count(json, u"position");
    // Kept as no date: a reward dated when read would count as new again on
    // every reload.
    reward.announcedAt = read::moment(json, u"announcedAt", epochMoment());
    reward.status = upperText(json, u"status", QStringLiteral("PENDING"));
    reward.statusNote = read::optText(json, u"statusNote");
    // Moments without a fallback stay unset, so a reward with no call or coupon end planned shows
    // no made-up date.
    reward.callAt = read::moment(json, u"callAt");
    reward.couponCode = read::optText(json, u"couponCode");
    reward.couponEndsAt = read::moment(json, u"couponEndsAt");
    reward.certificateUrl = read::optText(json, u"certificateUrl");
    reward.prize = Prize::fromJson(read::requiredObject(json, u"prize"));
    return reward;
}

BrainBreakGame BrainBreakGame::fromJson(const QJsonObject &json)
{
    BrainBreakGame game;
    game.game = readGameKind(json, GameKind::Breathing);
    read::optFlag(json, u"scored");
    read::optCount(json, u"defaultSeconds");
    // Unset means no best score came, which is different from a best of 0.
    game.best = read::optCount(json, u"best");
    read::optCount(json, u"playedToday");
    return game;
}

GameSetBrief GameSetBrief::fromJson(const QJsonObject &json)
{
    GameSetBrief set;
    set.id = read::requiredText(json, u"id");
    set.name = read::text(json, u"name");
    set.game = readGameKind(json, GameKind::MemoryMatch);
    read::optCount(json, u"count");
    return set;
}

BrainBreak BrainBreak::fromJson(const QJsonObject &json)
{
    BrainBreak brainBreak;
    brainBreak.on = read::flag(json, u"on");
    read::optCount(json, u"dailyLimit");
    brainBreak.playsLeft = read::count(json, u"playsLeft");
    brainBreak.blockedReason = read::optText(json, u"blockedReason");
    brainBreak.blockedUntil = read::moment(json, u"blockedUntil");
    // Blackouts are built by hand and not with strictRecordList, because an incomplete entry is to
    // be skipped while the rest of the list is kept.
    for (const QJsonObject &item : read::strictObjects(json.value(u"blackouts"), u"blackouts")) {
        read::optText(item, u"why");
        const std::optional<QDateTime> start = read::moment(item, u"start");
        const std::optional<QDateTime> end = read::moment(item, u"end");
        // A window without both ends cannot be checked against a time.
        if (start && end)
            brainBreak.blackouts.append(GameBlackout{*start, *end});
    }
    brainBreak.games = read::strictRecordList<BrainBreakGame>(json, u"games");
    brainBreak.sets = read::strictRecordList<GameSetBrief>(json, u"sets");
    return brainBreak;
}

// Windows are checked in the server's order, so where two overlap the earlier entry in the list
// wins, not the one that starts first.
std::optional<GameBlackout> BrainBreak::closedAt(const QDateTime &time) const
{
    for (const GameBlackout &blackout : blackouts) {
        // Half-open: a window from 10:00 to 11:00 holds 10:00 but not 11:00, so of two windows
        // that touch at 11:00 only the later one claims that moment. A window whose end is not
        // after its start never matches.
        if (blackout.start <= time && time < blackout.end)
            return blackout;
    }
    return std::nullopt;
}

// Returns a copy of the first entry of that kind, so a duplicate further down is never seen; none
// means the game is not on today's list.
std::optional<BrainBreakGame> BrainBreak::gameOf(GameKind kind) const
{
    for (const BrainBreakGame &game : games) {
        if (game.game == kind)
            return game;
    }
    return std::nullopt;
}

} // namespace qv
