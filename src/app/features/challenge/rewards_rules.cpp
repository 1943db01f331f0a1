/*
 * Decides how a won prize appears on the rewards screen: whether it joins the badge strip, whether
 * it has a hand-over state, and what its coupon and call lines say. The functions are stateless
 * and take the language from the caller. Dates are turned to the device's time zone before
 * formatting, but their wording follows the app's language.
 */
#include "features/challenge/rewards_rules.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::challenge {

namespace {

QString rewardsText(Language language, const char *source)
{
    return textIn(language, "qv::Rewards", source);
}

// Picked from the app's language and not the system's, so month and day names match the sentence
// around them.
QLocale rewardsLocale(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QList<MyReward> badgeRewards(const QList<MyReward> &rewards)
{
    QList<MyReward> badges;
    std::copy_if(rewards.cbegin(), rewards.cend(), std::back_inserter(badges),
        [](const MyReward &reward) { return reward.prize.isBadge(); });
    return badges;
}

QString badgeCaption(const MyReward &reward)
{
    // Only a missing text falls back to the challenge's name; a text that is present but empty is
    // used as it is.
    return reward.prize.text.value_or(reward.challengeName);
}

std::optional<HandOver> handOverOf(const MyReward &reward)
{
    static const QStringList handedOver{u"MONEY"_s, u"CALL"_s, u"CUSTOM"_s, u"TROPHY"_s};
    // The kind is checked before the status, so a coupon marked "DONE" still has no state.
    if (!handedOver.contains(reward.prize.kind))
        return std::nullopt;
    if (reward.status == "DONE"_L1)
        return HandOver::Received;
    if (reward.status == "CONTACTED"_L1)
        return HandOver::Contacted;
    // A status not known here counts as pending, so the card does not claim progress.
    return HandOver::Pending;
}

QString handOverLabel(HandOver state, Language language)
{
    switch (state) {
    case HandOver::Received:
        return rewardsText(language, QT_TRANSLATE_NOOP("qv::Rewards", "Received"));
    case HandOver::Contacted:
        return rewardsText(language, QT_TRANSLATE_NOOP("qv::Rewards", "Your coaching contacted you"));
    case HandOver::Pending:
        break;
    }
    return rewardsText(language, QT_TRANSLATE_NOOP("qv::Rewards", "Pending"));
}

QString couponValidLine(const MyReward &reward, Language language)
{
    if (!reward.couponCode || !reward.couponEndsAt)
        return {};
    // The day is taken after the conversion, because it can differ: 20:00 UTC on 4 January is
    // already 5 January in India.
    const QDate day = reward.couponEndsAt->toLocalTime().date();
    const QString date = rewardsLocale(language).toString(
        day, language == Language::Hindi ? u"d MMM yyyy"_s : u"MMM d, yyyy"_s);
    return rewardsText(language, QT_TRANSLATE_NOOP("qv::Rewards", "Valid until %1")).arg(date);
}

QString callLine(const MyReward &reward, Language language)
{
    if (!reward.callAt)
        return {};
    const QLocale locale = rewardsLocale(language);
    // Date and time both come from this one converted value, so they cannot fall on different
    // sides of midnight.
    const QDateTime local = reward.callAt->toLocalTime();
    const QString date = locale.toString(
        local.date(), language == Language::Hindi ? u"ddd, d MMM yyyy"_s : u"ddd, MMM d, yyyy"_s);
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    return rewardsText(language, QT_TRANSLATE_NOOP("qv::Rewards", "Call: %1")).arg(date + u' ' + time);
}

} // namespace qv::challenge
