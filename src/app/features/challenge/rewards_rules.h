#pragma once

#include "api/challenge_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

// The rewards screen: which prizes show in the badge strip, which show how
// far the coaching got in handing them over, and the lines of a reward card.
namespace qv::challenge {

// The rewards whose prize is a trophy or a badge, in list order.
QList<MyReward> badgeRewards(const QList<MyReward> &rewards);
// What a badge tile says under its icon: the prize's text, else the
// challenge's name.
QString badgeCaption(const MyReward &reward);

// Where a prize the coaching hands over stands.
enum class HandOver { Received, Contacted, Pending };
// None for prizes nobody hands over (badges, coupons, certificates, ...);
// money, calls, trophies and custom prizes tell "DONE", "CONTACTED" and
// anything else (pending) apart.
std::optional<HandOver> handOverOf(const MyReward &reward);
// "Received", "Your coaching contacted you" or "Pending".
QString handOverLabel(HandOver state, Language language);

// "Valid until Jan 5, 2026", only for a coupon code with an end date.
QString couponValidLine(const MyReward &reward, Language language);
// "Call: Mon, Jan 5, 2026, 5:00 PM", when a call is set.
QString callLine(const MyReward &reward, Language language);

} // namespace qv::challenge
