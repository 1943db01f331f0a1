/*
 * Turns the brain-break state into what the hub shows and where it leads: the games of each group,
 * which tiles can be tapped, their icons and accents, the play page's route and the translated
 * lines. The functions are free of state and take the language as an argument, so a caller has to
 * ask again for its texts after a language change.
 */
#include "features/games/brain_break_rules.h"

#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace qv::brainbreak {

namespace {

QString brainBreakText(Language language, const char *source)
{
    return textIn(language, "qv::BrainBreak", source);
}

QLocale brainBreakLocale(Language language)
{
    // Makes AM and PM in `closedLine` follow the app's language instead of the device's locale.
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QList<GameKind> trainingGames()
{
    return {GameKind::MemoryMatch, GameKind::Schulte, GameKind::QuickMath, GameKind::PatternLogic,
        GameKind::OddOneOut};
}

QList<GameKind> relaxGames()
{
    return {GameKind::Breathing, GameKind::BubblePop};
}

// Names the same games as `relaxGames` in a list of its own, so a change to one has to be made in
// the other as well.
bool isRelax(GameKind game)
{
    return game == GameKind::Breathing || game == GameKind::BubblePop;
}

bool isBlocked(const BrainBreak &state)
{
    return state.blockedReason.has_value();
}

bool tileEnabled(const BrainBreak &state, GameKind game)
{
    // A block closes the relax games too, whereas running out of plays does not: with 0 plays left
    // and no block, breathing stays enabled and quick math does not.
    if (isBlocked(state))
        return false;
    return isRelax(game) || state.playsLeft > 0;
}

QList<GameSetBrief> setsOf(const BrainBreak &state, GameKind game)
{
    QList<GameSetBrief> sets;
    for (const GameSetBrief &set : state.sets) {
        if (set.game == game)
            sets.append(set);
    }
    return sets;
}

QString playRoute(GameKind game, GameLevel level, const std::optional<QString> &setId)
{
    QString route
        = u"/brain-break/play?game="_s + GameKindApi::api(game) + u"&level="_s + GameLevelApi::api(level);
    // Encoding keeps an id from breaking the query: "a&b" becomes "a%26b" instead of starting
    // another parameter.
    if (setId)
        route += u"&set="_s + QString::fromLatin1(QUrl::toPercentEncoding(*setId));
    return route;
}

QString iconOf(GameKind game)
{
    switch (game) {
    case GameKind::MemoryMatch:
        return u"style"_s;
    case GameKind::Schulte:
        return u"grid_4x4"_s;
    case GameKind::QuickMath:
        return u"calculate"_s;
    case GameKind::PatternLogic:
        return u"extension"_s;
    case GameKind::OddOneOut:
        return u"search"_s;
    case GameKind::Breathing:
        return u"air"_s;
    case GameKind::BubblePop:
        break;
    }
    // Bubble pop leaves the switch to end up here, so the function also has a value to return
    // after the switch.
    return u"bubble_chart"_s;
}

quint32 accentOf(GameKind game)
{
    switch (game) {
    case GameKind::MemoryMatch:
    case GameKind::BubblePop:
        return 0xFF6A5ACD;
    case GameKind::Schulte:
    case GameKind::Breathing:
        return 0xFF1B9BC0;
    case GameKind::QuickMath:
        return 0xFFE29B1E;
    case GameKind::PatternLogic:
        return 0xFFFF7E6B;
    case GameKind::OddOneOut:
        break;
    }
    return 0xFF2E7D6B;
}

QString playsLeftLine(qint64 playsLeft, Language language)
{
    if (playsLeft == 0)
        return brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "No scored games left today"));
    if (playsLeft == 1)
        return brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "1 scored game left today"));
    return brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "%1 scored games left today"))
        .arg(playsLeft);
}

QString closedLine(const QString &reason, const std::optional<QDateTime> &until, Language language)
{
    QString line = brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "Games are closed now (%1)"))
                       .arg(reason);
    if (until) {
        const QString time = brainBreakLocale(language).toString(until->toLocalTime().time(), u"h:mm AP"_s);
        // The time is filled into its own sentence before the two are joined, so a "%1" inside
        // `reason` is not mistaken for its place. An `until` of 16:30 local time gives "Back at
        // 4:30 PM" in English.
        line += u" · "_s
            + brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "Back at %1")).arg(time);
    }
    return line;
}

QString bestLine(const std::optional<qint64> &best, Language language)
{
    // A missing best differs from a best of 0, which reads "Best 0".
    if (!best)
        return brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "No best yet"));
    return u"🏅 "_s + brainBreakText(language, QT_TRANSLATE_NOOP("qv::BrainBreak", "Best %1")).arg(*best);
}

} // namespace qv::brainbreak
