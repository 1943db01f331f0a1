/*
 * Decides what the challenge card says, and when its data should be asked for again, from the
 * lists, time and language passed in. The open drops of all running challenges form one queue
 * sorted by closing time. If it holds anything, the card describes the drop at its front;
 * otherwise it describes the challenge whose next drop comes first. Nothing is kept between calls,
 * so a countdown moves only when the caller asks again with a later time.
 */
#include "features/challenge/challenge_card_rules.h"

#include "api/model_reading.h"
#include "features/challenge/challenges_rules.h"
#include "features/games/game_texts.h"
#include "features/home/live_hero_rules.h"
#include "routing/route_table.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::challenge {

namespace {

QString cardText(Language language, const char *source)
{
    // The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // their translations.
    return textIn(language, "qv::ChallengeCard", source);
}

QLocale cardLocale(Language language)
{
    // Every language but Hindi gets the United States format, with its 12-hour clock.
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The hour and minute of the next drop, with the weekday in front when it
// is on a later day than today.
QString cardNextTime(const QDateTime &at, const QDateTime &now, Language language)
{
    const QLocale locale = cardLocale(language);
    const QDateTime local = at.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    // Calendar days in local time are compared, not spans of 24 hours: at 23:30 a drop at 00:15 is
    // 45 minutes away, yet daysTo gives 1 and the weekday is shown.
    if (now.toLocalTime().date().daysTo(local.date()) > 0)
        return locale.toString(local.date(), u"ddd"_s) + u' ' + time;
    return time;
}

// The live card's third line, of the drop that closes first.
QString cardLiveDetail(const ChallengeDrop &first, const QDateTime &now, Language language)
{
    const QString countdown = home::liveCountdown(now.msecsTo(first.closesAt));
    if (first.game) {
        // The three values go into a single arg() call, which fills all places in one pass, so a
        // "%" and digit inside a title would not be taken for a place.
        return cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "%1 · %2 s · ends in %3"))
            .arg(GameTexts::title(first.game->game, language), QString::number(first.game->seconds),
                countdown);
    }
    return cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "%1 questions · %2 s each · ends in %3"))
        .arg(QString::number(first.questionCount), QString::number(first.secondsPerQuestion), countdown);
}

ChallengeCardFace cardLiveFace(const QList<ChallengeDrop> &queue, const QDateTime &now, Language language)
{
    // The queue must not be empty, which cardFace ensures. Its front is the drop that closes
    // first, and both the countdown and the route belong to it.
    const ChallengeDrop &first = queue.first();
    ChallengeCardFace face;
    face.live = true;
    face.line1 = queue.size() == 1
        ? first.challengeName
        : cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "%1 challenges open")).arg(queue.size());
    face.line2 = cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "⚡ Daily Challenge is live"));
    face.line3 = cardLiveDetail(first, now, language);
    face.boltCount = queue.size();
    face.route = playRoute(first.dropId);
    return face;
}

ChallengeCardFace cardWaitingFace(const QList<MyChallenge> &running, const QDateTime &now, Language language)
{
    // Only challenges with a next drop are kept, which is what lets the sort below read nextAt
    // without a check.
    QList<MyChallenge> scheduled;
    std::copy_if(running.cbegin(), running.cend(), std::back_inserter(scheduled),
        [](const MyChallenge &one) { return one.nextAt.has_value(); });
    std::stable_sort(scheduled.begin(), scheduled.end(),
        [](const MyChallenge &a, const MyChallenge &b) { return *a.nextAt < *b.nextAt; });
    // Without any scheduled drop the first running challenge stands in; cardFace has already
    // turned away an empty list.
    const MyChallenge &shown = scheduled.isEmpty() ? running.first() : scheduled.first();

    ChallengeCardFace face;
    face.line1 = shown.name;
    if (scheduled.isEmpty()) {
        face.line2 = shown.myRank
            ? cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "Your rank: #%1")).arg(*shown.myRank)
            : cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "Play to get on the leaderboard"));
        face.line3 = daysLeftText(shown.daysLeft, language);
    } else {
        const QDateTime &at = *shown.nextAt;
        face.line2 = cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "Next challenge at %1"))
                         .arg(cardNextTime(at, now, language));
        const qint64 wait = now.msecsTo(at);
        // From six hours on, 21,600,000 ms, the days left are shown instead of a countdown: a wait
        // of 5 h 59 min still counts down, one of exactly 6 h does not.
        face.line3 = wait >= 6 * 3600 * 1000
            ? daysLeftText(shown.daysLeft, language)
            : cardText(language, QT_TRANSLATE_NOOP("qv::ChallengeCard", "Starts in %1"))
                  .arg(home::liveCountdown(wait));
        if (const std::optional<QString> topic = nextTopic(shown, language))
            face.line3 = *topic + u" · "_s + face.line3;
    }
    // This counts all running challenges, not just the scheduled ones: with two running and one
    // scheduled, the card names the scheduled one but opens the list.
    face.route = running.size() == 1 ? detailRoute(running.first().id) : u"/challenges"_s;
    return face;
}

} // namespace

QList<ChallengeDrop> openQueue(const QList<MyChallenge> &challenges)
{
    QList<ChallengeDrop> queue;
    for (const MyChallenge &challenge : challenges)
        queue.append(challenge.open);
    // Drops that close at the same time keep the order of their challenges, so the front does not
    // change between builds of the same list.
    std::stable_sort(queue.begin(), queue.end(),
        [](const ChallengeDrop &a, const ChallengeDrop &b) { return a.closesAt < b.closesAt; });
    return queue;
}

std::optional<QString> nextTopic(const MyChallenge &challenge, Language language)
{
    // A topic that is given wins over the game's title; with neither, the card's third line goes
    // without a prefix.
    if (challenge.nextTopic)
        return challenge.nextTopic;
    if (challenge.nextKind == "GAME"_L1 && challenge.nextGame)
        return GameTexts::title(challenge.nextGame->game, language);
    return std::nullopt;
}

bool isRecentReward(const MyReward &reward, const QDateTime &now)
{
    // The moment is checked first because secsTo gives 0 for an invalid time, which would pass as
    // just announced.
    return isGivenMoment(reward.announcedAt) && reward.announcedAt.secsTo(now) < recentRewardSeconds;
}

QList<MyReward> recentRewards(const QList<MyReward> &rewards, const QDateTime &now)
{
    QList<MyReward> recent;
    std::copy_if(rewards.cbegin(), rewards.cend(), std::back_inserter(recent),
        [&now](const MyReward &reward) { return isRecentReward(reward, now); });
    return recent;
}

std::optional<qint64> refreshDelay(const QList<MyChallenge> &challenges, const QDateTime &now)
{
    std::optional<qint64> earliest;
    const auto consider = [&](const QDateTime &moment) {
        // Moments already past, or exactly now, are left out, as they would make the reload run
        // again at once. A drop closing in 40 s and another opening in 10 s, which counts as 45 s
        // with the 35 s grace, give 40,000 ms.
        const qint64 wait = now.msecsTo(moment);
        if (wait > 0 && (!earliest || wait < *earliest))
            earliest = wait;
    };
    for (const MyChallenge &challenge : challenges) {
        for (const ChallengeDrop &drop : challenge.open)
            consider(drop.closesAt);
        if (challenge.nextAt)
            consider(challenge.nextAt->addSecs(nextDropGraceSeconds));
    }
    // A wait that reaches the limit plans nothing rather than being cut down to it.
    if (!earliest || *earliest >= longestRefreshMs)
        return std::nullopt;
    return earliest;
}

std::optional<ChallengeCardFace> cardFace(
    const QList<MyChallenge> &running, const QDateTime &now, Language language)
{
    if (running.isEmpty())
        return std::nullopt;
    // One open drop anywhere is enough for the live card, even if another challenge's next drop is
    // sooner than its closing.
    const QList<ChallengeDrop> queue = openQueue(running);
    return queue.isEmpty() ? cardWaitingFace(running, now, language) : cardLiveFace(queue, now, language);
}

QString playRoute(const QString &dropId)
{
    return pathFor(u"/challenge/:dropId"_s, {{u"dropId"_s, dropId}});
}

QString detailRoute(const QString &challengeId)
{
    return pathFor(u"/challenges/:id"_s, {{u"id"_s, challengeId}});
}

} // namespace qv::challenge
