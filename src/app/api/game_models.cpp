/*
 * Translates game data between JSON and the app's own types. Kinds and levels are matched by their
 * API names, and a round reader uses both parsers to fill in what to play. The round's layout
 * stays text until data() is called, so reading a round does not check it. Player events go the
 * other way, into a JSON array, and the verdict on a play is read back as a result.
 */
#include "api/game_models.h"

#include "api/model_reading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace qv {

namespace {

struct KindName
{
    GameKind kind;
    QLatin1String name;
};

// Both directions search this one table. A kind without a row here would come out of api() as an
// empty string and could not be parsed.
constexpr KindName kKindNames[] = {
    {GameKind::MemoryMatch, QLatin1String("MEMORY_MATCH")},
    {GameKind::Schulte, QLatin1String("SCHULTE")},
    {GameKind::QuickMath, QLatin1String("QUICK_MATH")},
    {GameKind::PatternLogic, QLatin1String("PATTERN_LOGIC")},
    {GameKind::OddOneOut, QLatin1String("ODD_ONE_OUT")},
    {GameKind::Breathing, QLatin1String("BREATHING")},
    {GameKind::BubblePop, QLatin1String("BUBBLE_POP")},
};

} // namespace

QString GameKindApi::api(GameKind kind)
{
    for (const KindName &entry : kKindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return {};
}

std::optional<GameKind> GameKindApi::parse(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    const QString wanted = name->toUpper();
    for (const KindName &entry : kKindNames) {
        if (wanted == entry.name)
            return entry.kind;
    }
    return std::nullopt;
}

QString GameLevelApi::api(GameLevel level)
{
    switch (level) {
    case GameLevel::Medium:
        return QStringLiteral("MEDIUM");
    case GameLevel::Hard:
        return QStringLiteral("HARD");
    case GameLevel::Easy:
        // Easy leaves the switch to share the final return, which also covers a value outside the
        // enum.
        break;
    }
    return QStringLiteral("EASY");
}

GameLevel GameLevelApi::parse(const std::optional<QString> &name)
{
    if (!name)
        return GameLevel::Easy;
    const QString wanted = name->toUpper();
    // Names come from api(), so they are spelled in one place, but a new level must also join this
    // list or its name reads as Easy.
    for (const GameLevel level : {GameLevel::Easy, GameLevel::Medium, GameLevel::Hard}) {
        if (wanted == api(level))
            return level;
    }
    return GameLevel::Easy;
}

GameRound GameRound::fromJson(const QJsonObject &json)
{
    GameRound round;
    round.playId = read::text(json, u"playId");
    // An absent or unknown game becomes Breathing here, because parse() itself picks no
    // substitute.
    round.game = GameKindApi::parse(read::optText(json, u"game")).value_or(GameKind::Breathing);
    round.level = GameLevelApi::parse(read::optText(json, u"level"));
    round.seconds = read::count(json, u"seconds");
    round.seed = read::count(json, u"seed");
    round.scored = read::flag(json, u"scored");
    round.round = read::text(json, u"round", QStringLiteral("{}"));
    return round;
}

QJsonObject GameRound::data() const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(round.toUtf8(), &error);
    // Checked before the object test: a failed parse leaves a null document, which is no object
    // either, and the parser's own error text would be lost.
    if (error.error != QJsonParseError::NoError)
        throw ModelReadException(
            QStringLiteral("the round's layout is no JSON: %1").arg(error.errorString()));
    // Valid JSON can still be the wrong shape, for instance the array "[1,2]".
    if (!document.isObject())
        read::fail(u"round", "a JSON object");
    return document.object();
}

QJsonObject GameEvent::toJson() const
{
    // The "b" key is sent even without a value: t 1200 and a 3 with no b give "b" as null.
    return QJsonObject{{QStringLiteral("t"), t}, {QStringLiteral("a"), a},
        {QStringLiteral("b"), b ? QJsonValue(*b) : QJsonValue(QJsonValue::Null)}};
}

QJsonArray gameEventsJson(const QList<GameEvent> &events)
{
    QJsonArray list;
    for (const GameEvent &event : events)
        list.append(event.toJson());
    return list;
}

GameResult GameResult::fromJson(const QJsonObject &json)
{
    read::optText(json, u"playId");
    GameResult result;
    result.score = read::count(json, u"score");
    result.valid = read::flag(json, u"valid");
    result.reason = read::optText(json, u"reason");
    read::optFlag(json, u"completed");
    read::optCount(json, u"correct");
    read::optCount(json, u"mistakes");
    read::optCount(json, u"moves");
    read::optCount(json, u"points");
    read::optStrictAmount(json, u"seconds");
    // Stays optional, so having no best score remains distinct from a best of 0.
    result.best = read::optCount(json, u"best");
    result.newBest = read::flag(json, u"newBest");
    return result;
}

} // namespace qv
