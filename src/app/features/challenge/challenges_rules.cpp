/*
 * Turns prizes, challenge states and leaderboard data into the short texts and row groups the
 * challenge screens show. The functions keep no state: the language is passed in wherever words
 * are needed, so a caller has to ask again after a language change. Prize lines build on one
 * another, from the rank part and kind label to the full line and then the joined "Win:" line. The
 * leaderboard split works on rows in the order they arrive and does no sorting.
 */
#include "features/challenge/challenges_rules.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qv::challenge {

namespace {

QString challengesText(Language language, const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // the translation.
    return textIn(language, "qv::Challenges", source);
}

} // namespace

QString prizeRankPart(const Prize &prize)
{
    // A medal needs a single rank: a prize for ranks 1 to 3 shows its range, not 🥇, and a lone
    // rank 4 also falls through to the range text.
    if (prize.fromRank == prize.toRank) {
        switch (prize.fromRank) {
        case 1:
            return u"🥇"_s;
        case 2:
            return u"🥈"_s;
        case 3:
            return u"🥉"_s;
        default:
            break;
        }
    }
    return prize.ranks();
}

QString prizeKindLabel(const QString &kind, Language language)
{
    if (kind == "MONEY"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Prize money"));
    if (kind == "TROPHY"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Trophy"));
    if (kind == "BADGE"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Badge"));
    if (kind == "COUPON"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Discount coupon"));
    if (kind == "CALL"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "1:1 call"));
    if (kind == "CERTIFICATE"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Certificate"));
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Prize"));
}

QString prizeLine(const Prize &prize, Language language)
{
    const QString rank = prizeRankPart(prize);
    const std::optional<QString> value = prize.value();
    // A money prize without an amount goes on to the general form, so it still shows its icon and
    // label.
    if (prize.kind == "MONEY"_L1 && value)
        return rank + u' ' + *value;
    QString line = rank + u' ' + prize.icon() + u' ' + prizeKindLabel(prize.kind, language);
    if (value)
        line += u" · "_s + *value;
    return line;
}

QString winLine(const QList<Prize> &prizes, Language language)
{
    if (prizes.isEmpty())
        return {};
    QStringList lines;
    // QList::first must not be asked for more rows than there are, hence the min: two prizes give
    // two lines, five give three.
    for (const Prize &prize : prizes.first(std::min<qsizetype>(prizes.size(), 3)))
        lines.append(prizeLine(prize, language));
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Win:")) + u' ' + lines.join(u", "_s);
}

QString daysLeftText(qint64 days, Language language)
{
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "%1 days left")).arg(days);
}

QString statusLine(const MyChallenge &challenge, Language language)
{
    // Running is tested first, so the status text matters only for a challenge that is not
    // running. A status other than "SCHEDULED" then reads as over.
    if (challenge.running())
        return daysLeftText(challenge.daysLeft, language);
    if (challenge.status == "SCHEDULED"_L1)
        return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Starts in %1 days"))
            .arg(challenge.daysLeft);
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "Over"));
}

QString wonText(qint64 position, Language language)
{
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "🏆 You won #%1!")).arg(position);
}

QString pointsText(qint64 points, Language language)
{
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "%1 pts")).arg(points);
}

QString youText(Language language)
{
    return challengesText(language, QT_TRANSLATE_NOOP("qv::Challenges", "You"));
}

QString nameWithYou(const QString &name, bool isMe, Language language)
{
    return isMe ? name + u" ("_s + youText(language) + u')' : name;
}

QString weightText(double weight)
{
    // 2.0 equals its floor and prints as "2"; 1.5 becomes "1.50" and loses one zero, while 1.25
    // has none to lose.
    if (weight == std::floor(weight))
        return QString::number(qint64(weight));
    QString text = QString::number(weight, 'f', 2);
    if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString rankChange(qint64 rank, std::optional<qint64> previousRank)
{
    if (!previousRank)
        return {};
    // A smaller rank is better, so the new rank is subtracted from the old: from 7 to 3 gives 4
    // and "↑4", from 3 to 7 gives -4 and "↓4".
    const qint64 delta = *previousRank - rank;
    if (delta > 0)
        return u"↑"_s + QString::number(delta);
    if (delta < 0)
        return u"↓"_s + QString::number(-delta);
    return {};
}

BoardLayout boardLayout(const Leaderboard &board)
{
    BoardLayout layout;
    layout.podium = board.rows.first(std::min<qsizetype>(board.rows.size(), 3));
    // Starting at the podium's real size keeps the two parts free of overlap: five rows split into
    // three and two, two rows into two and none.
    layout.rows = board.rows.mid(layout.podium.size());
    // The search covers the podium rows too, so a student standing there is not appended a second
    // time.
    const bool listed = std::any_of(
        board.rows.cbegin(), board.rows.cend(), [](const LeaderboardRow &row) { return row.isMe; });
    if (board.me && !listed)
        layout.appendedMe = board.me;
    return layout;
}

} // namespace qv::challenge
