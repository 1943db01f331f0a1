#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The game records that travel between the backend and the brain-break and
// challenge games: kinds and levels with their names on the wire, the
// server-made round, one player action and the server's verdict.
namespace qv {

// In this order; each has one API name, used on the wire both ways.
enum class GameKind { MemoryMatch, Schulte, QuickMath, PatternLogic, OddOneOut, Breathing, BubblePop };

enum class GameLevel { Easy, Medium, Hard };

struct GameKindApi
{
    // "MEMORY_MATCH", "SCHULTE", "QUICK_MATH", "PATTERN_LOGIC", "ODD_ONE_OUT",
    // "BREATHING", "BUBBLE_POP".
    static QString api(GameKind kind);
    // The kind whose API name equals the upper-cased text; none for no text
    // or no match ("quick_math" reads, "quickMath" does not). Callers pick
    // their own fall-back.
    static std::optional<GameKind> parse(const std::optional<QString> &name);
};

struct GameLevelApi
{
    // "EASY", "MEDIUM", "HARD".
    static QString api(GameLevel level);
    // The level whose API name equals the upper-cased text; easy otherwise.
    static GameLevel parse(const std::optional<QString> &name);
};

// One server-made game round; its per-kind layout travels as JSON text.
struct GameRound
{
    // Identifies the play on the server; empty for a round made on the
    // device, whose events are never sent.
    QString playId;
    GameKind game = GameKind::Breathing;
    GameLevel level = GameLevel::Easy;
    // Length of the timed part, in seconds.
    qint64 seconds = 0;
    // Seed of the bubble field of bubble pop.
    qint64 seed = 0;
    // The round counts: it gets the count-in and the live score.
    bool scored = false;
    // The layout, a JSON object as text.
    QString round = QStringLiteral("{}");

    // The layout decoded afresh at each use. Throws ModelReadException when
    // `round` is no JSON or JSON but no object.
    QJsonObject data() const;

    static GameRound fromJson(const QJsonObject &json);
};

// One timed action of the player.
struct GameEvent
{
    // Milliseconds since the timed part of the round began.
    qint64 t = 0;
    qint64 a = 0;
    std::optional<qint64> b;

    // {"t": t, "a": a, "b": b or null}: one GameEventInput.
    QJsonObject toJson() const;
};

// The events as the "events" variable: in the order played.
QJsonArray gameEventsJson(const QList<GameEvent> &events);

// The server's verdict on a finished game.
struct GameResult
{
    // The score that counts, granted by the server.
    qint64 score = 0;
    bool valid = false;
    // Why the play was not accepted.
    std::optional<QString> reason;
    std::optional<qint64> best;
    bool newBest = false;

    static GameResult fromJson(const QJsonObject &json);
};

} // namespace qv
