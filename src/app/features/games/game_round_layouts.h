#pragma once

#include "api/game_models.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The per-kind layouts of a server-made round and the faces drawn on cards,
// options and pattern tiles. Every reader is strict: a member of the wrong
// JSON kind fails the whole read with ModelReadException, so a layout is
// never half-built. Numbers are cut toward zero; null reads as absent.
namespace qv {

// What a card, an option or a pattern tile shows: the first present of the
// picture, the text (when not empty), the icon, else the shape.
struct GameFace
{
    // Position in the icon set, taken modulo its length.
    std::optional<qint64> icon;
    // Painted shape number; none draws shape 0.
    std::optional<qint64> shape;
    // Position in the six-colour game palette, modulo 6; none is entry 0.
    std::optional<qint64> color;
    // Quarter turns of the shape; none is no turn.
    std::optional<qint64> rot;
    std::optional<QString> text;
    // An absolute address, or a path beginning "/" that the host resolves
    // against the backend's base address.
    std::optional<QString> image;

    static GameFace fromJson(const QJsonObject &json);
};

// Odd one out: one item is a set of candidates, one of which differs.
struct OddItem
{
    QList<GameFace> cards;
    // Position in `cards` of the one that differs: the right answer.
    qint64 odd = 0;
    // Names what sets the odd card apart; shown once the student has picked.
    std::optional<QString> oddGroup;

    static OddItem fromJson(const QJsonObject &json);
};

struct OddRound
{
    QList<OddItem> items;

    static OddRound fromJson(const QJsonObject &json);
};

// Pattern logic: a sequence of numbers or of shapes and the offered answers.
struct PatternItem
{
    // "kind" is exactly "number"; otherwise a shape pattern.
    bool isNumber = false;
    QList<qint64> numbers;
    QList<qint64> numberOptions;
    QList<GameFace> shapes;
    QList<GameFace> shapeOptions;
    // Position of the right option among the offered answers.
    qint64 answer = 0;

    static PatternItem fromJson(const QJsonObject &json);
};

struct PatternRound
{
    QList<PatternItem> items;

    static PatternRound fromJson(const QJsonObject &json);
};

// Quick maths: one sum; the device never works out an answer itself.
struct MathProblem
{
    qint64 a = 0;
    // "+", "-", "*" or "/" as the server sent it.
    QString op = QStringLiteral("+");
    qint64 b = 0;
    // The right answer as the server computed it.
    qint64 answer = 0;

    // "12 ÷ 4", "-3 × 4", "9 − 2"; an operator the app does not know shows
    // as sent ("12 x 4"), never as some other sign.
    QString text() const;

    static MathProblem fromJson(const QJsonObject &json);
};

struct MathRound
{
    QList<MathProblem> problems;

    static MathRound fromJson(const QJsonObject &json);
};

// Schulte table: a square grid of numbers to tap from 1 upward.
struct SchulteRound
{
    // Columns of the square grid.
    qint64 size = 0;
    // The number in each cell, row by row; null reads 0.
    QList<qint64> cells;

    static SchulteRound fromJson(const QJsonObject &json);
};

struct MemoryCard
{
    // Position in `pairs` of the card's pair; cards of one pair match.
    qint64 pair = 0;
    // 0 shows the pair's face `a`, anything else face `b`.
    qint64 side = 0;

    static MemoryCard fromJson(const QJsonObject &json);
};

struct MemoryPair
{
    GameFace a;
    GameFace b;

    // Both "a" and "b" must be objects.
    static MemoryPair fromJson(const QJsonObject &json);
};

struct MemoryRound
{
    // Columns of the card grid: 4 when the member is 0 or absent.
    qint64 cols = 4;
    QList<MemoryCard> cards;
    QList<MemoryPair> pairs;

    static MemoryRound fromJson(const QJsonObject &json);
};

// A round's layout read for its kind and checked before anything plays it:
// a Schulte table of at least one column with size² cells, a card grid of
// at least one column whose cards name pairs that exist, at least one sum.
// Breathing and bubble pop have no layout and are always playable.
struct GameLayout
{
    std::variant<std::monostate, OddRound, PatternRound, MathRound, SchulteRound, MemoryRound> round;
    // Why the round cannot be played (for the debug log); none when it can.
    std::optional<QString> fault;

    bool playable() const { return !fault; }
    const OddRound *odd() const { return std::get_if<OddRound>(&round); }
    const PatternRound *pattern() const { return std::get_if<PatternRound>(&round); }
    const MathRound *math() const { return std::get_if<MathRound>(&round); }
    const SchulteRound *schulte() const { return std::get_if<SchulteRound>(&round); }
    const MemoryRound *memory() const { return std::get_if<MemoryRound>(&round); }
};

// Never throws: a layout that is no JSON object, breaks a reading rule or
// fails the checks above comes back with its fault and no round.
GameLayout readGameLayout(const GameRound &round);

} // namespace qv
