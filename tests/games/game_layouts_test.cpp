/*
 * Pins how the JSON of a game round becomes a typed layout, and when that layout may be played.
 * The first tests call the fromJson readers directly, where a member of the wrong kind throws
 * ModelReadException. The later ones go through readGameLayout, which parses the round's text,
 * picks the reader by game kind and reports the same failure as a layout that is not playable
 * instead of throwing. The remaining tests cover the text of a sum and the JSON an event is
 * written as.
 */
#include "api/model_reading.h"
#include "features/games/game_round_layouts.h"

#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::jsonObject;

namespace {

// Sets just the id, the kind and the layout text; the other members keep their defaults, as
// playability is judged here without a time or a score.
GameRound layoutsRoundOf(GameKind kind, const QString &layout)
{
    GameRound round;
    round.playId = u"play-1"_s;
    round.game = kind;
    round.round = layout;
    return round;
}

TEST(GameLayouts, ReadersCutNumbersAndFillDefaults)
{
    const GameFace face = GameFace::fromJson(jsonObject(R"({"icon": 5.7})"));
    EXPECT_EQ(face.icon, 5);
    // Members that were not sent stay unset, so a face with an icon does not also seem to ask for
    // a shape or a text.
    EXPECT_FALSE(face.shape || face.color || face.rot || face.text || face.image);

    // A zero column count is treated like a missing one and becomes 4, while 3 is kept.
    EXPECT_EQ(MemoryRound::fromJson(jsonObject(R"({"cols": 0})")).cols, 4);
    EXPECT_EQ(MemoryRound::fromJson(jsonObject(R"({"cols": 3})")).cols, 3);
    EXPECT_EQ(MemoryRound::fromJson(jsonObject("{}")).cols, 4);
    // A null in a list becomes 0 and keeps its place; dropping it would shift the cells after it.
    EXPECT_EQ(SchulteRound::fromJson(jsonObject(R"({"size": 2.9, "cells": [3, null, 1]})")).cells,
        (QList<qint64>{3, 0, 1}));

    const PatternItem numbers
        = PatternItem::fromJson(jsonObject(R"({"kind": "number", "numbers": [2, 4.5, null], "answer": 1})"));
    EXPECT_TRUE(numbers.isNumber);
    EXPECT_EQ(numbers.numbers, (QList<qint64>{2, 4, 0}));
    EXPECT_EQ(numbers.answer, 1);
    // The kind is matched with its case, so "NUMBER" does not make a number item.
    EXPECT_FALSE(PatternItem::fromJson(jsonObject(R"({"kind": "NUMBER"})")).isNumber);

    const MemoryRound memory = MemoryRound::fromJson(jsonObject(
        R"({"cards": [{"pair": 0, "side": 1}], "pairs": [{"a": {"text": "H2O"}, "b": {"icon": 3}}]})"));
    ASSERT_EQ(memory.pairs.size(), 1);
    EXPECT_EQ(memory.pairs[0].a.text, u"H2O"_s);
    EXPECT_EQ(memory.pairs[0].b.icon, 3);
    EXPECT_EQ(memory.cards[0].side, 1);

    const OddItem odd
        = OddItem::fromJson(jsonObject(R"({"cards": [{}, {}], "odd": 1, "oddGroup": "metals"})"));
    EXPECT_EQ(odd.cards.size(), 2);
    EXPECT_EQ(odd.oddGroup, u"metals"_s);

    const MathProblem problem = MathProblem::fromJson(jsonObject(R"({"a": 12, "b": 4, "answer": 16})"));
    // An operator that was not sent reads as plus. One that was sent but is unknown is kept as it
    // is, as the sums further down show.
    EXPECT_EQ(problem.op, u"+"_s);
    EXPECT_EQ(problem.answer, 16);
}

TEST(GameLayouts, AMemberOfTheWrongKindFailsTheWholeRead)
{
    // A number sent as a string is refused, not converted, even when its text is a plain digit.
    EXPECT_THROW(SchulteRound::fromJson(jsonObject(R"({"cells": ["3"]})")), ModelReadException);
    EXPECT_THROW(SchulteRound::fromJson(jsonObject(R"({"cells": 3})")), ModelReadException);
    // Both faces of a pair are required: a missing "b" throws, although an empty object is a valid
    // face.
    EXPECT_THROW(MemoryRound::fromJson(jsonObject(R"({"pairs": [{"a": {}}]})")), ModelReadException);
    EXPECT_THROW(MemoryRound::fromJson(jsonObject(R"({"pairs": [{"a": {}, "b": 2}]})")), ModelReadException);
    // One bad entry fails the whole list; the good item before it is not kept.
    EXPECT_THROW(OddRound::fromJson(jsonObject(R"({"items": [{"cards": []}, 4]})")), ModelReadException);
    EXPECT_THROW(OddItem::fromJson(jsonObject(R"({"group": 7})")), ModelReadException);
    EXPECT_THROW(GameFace::fromJson(jsonObject(R"({"icon": "5"})")), ModelReadException);
    EXPECT_THROW(MathProblem::fromJson(jsonObject(R"({"op": 1})")), ModelReadException);
    EXPECT_THROW(PatternItem::fromJson(jsonObject(R"({"numberOptions": [true]})")), ModelReadException);
}

TEST(GameLayouts, ASumShowsItsOperatorAsSent)
{
    struct Case
    {
        qint64 a;
        QString op;
        qint64 b;
        QString text;
    };
    const Case cases[] = {
        {12, u"/"_s, 4, u"12 ÷ 4"_s},
        {-3, u"*"_s, 4, u"-3 × 4"_s},
        {9, u"-"_s, -2, u"9 \u2212 -2"_s},
        {9, u"+"_s, 2, u"9 + 2"_s},
        // An operator the app does not know is never shown as a plus.
        {12, u"x"_s, 4, u"12 x 4"_s},
        {12, u"%"_s, 5, u"12 % 5"_s},
    };
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    for (const Case &c : cases)
        EXPECT_EQ((MathProblem{c.a, c.op, c.b, 0}.text()), c.text) << c.op.toStdString();
}

TEST(GameLayouts, ALayoutIsCheckedBeforeItIsPlayed)
{
    struct Case
    {
        GameKind kind;
        const char *layout;
        bool playable;
    };
    // A Schulte layout needs size times size cells, so size 2 takes four and three are refused.
    // The square alone is not enough: -1 squared matches one cell, and 4294967296 squared does not
    // fit in 64 bits. A memory card's pair must index the pairs, so with one pair both 1 and -1
    // are out of range. Quick math needs a problem, while odd one out may be played with no items.
    const Case cases[] = {
        {GameKind::Schulte, R"({"size": 2, "cells": [1, 2, 3, 4]})", true},
        {GameKind::Schulte, "{}", false},
        {GameKind::Schulte, R"({"size": 2, "cells": [1, 2, 3]})", false},
        {GameKind::Schulte, R"({"size": -1, "cells": [1]})", false},
        {GameKind::Schulte, R"({"size": 4294967296, "cells": [1]})", false},
        {GameKind::MemoryMatch,
            R"({"cols": 2, "cards": [{"pair": 0}, {"pair": 0, "side": 1}], "pairs": [{"a": {}, "b": {}}]})",
            true},
        {GameKind::MemoryMatch, R"({"cols": -2, "cards": [], "pairs": []})", false},
        {GameKind::MemoryMatch, R"({"cards": [{"pair": 1}], "pairs": [{"a": {}, "b": {}}]})", false},
        {GameKind::MemoryMatch, R"({"cards": [{"pair": -1}], "pairs": [{"a": {}, "b": {}}]})", false},
        {GameKind::QuickMath, R"({"problems": [{"a": 3, "op": "+", "b": 4, "answer": 7}]})", true},
        {GameKind::QuickMath, R"({"problems": []})", false},
        {GameKind::OddOneOut, R"({"items": []})", true},
        {GameKind::PatternLogic, R"({"items": [{"kind": "number"}]})", true},
        // Not JSON, not an object, or a member of the wrong kind.
        {GameKind::OddOneOut, "{\"items\": [", false},
        {GameKind::PatternLogic, "[]", false},
        {GameKind::Schulte, R"({"size": 1, "cells": ["1"]})", false},
        // Breathing and bubble pop read no layout.
        {GameKind::Breathing, "not json", true},
        {GameKind::BubblePop, "[]", true},
    };
    for (const Case &c : cases) {
        const GameLayout layout = readGameLayout(layoutsRoundOf(c.kind, QString::fromUtf8(c.layout)));
        EXPECT_EQ(layout.playable(), c.playable)
            << c.layout << " " << layout.fault.value_or(QString()).toStdString();
        // A refused layout must hold no round at all, so a caller cannot reach one that was read
        // but failed its check.
        if (!c.playable) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(layout.round)) << c.layout;
        }
    }
    EXPECT_EQ(
        readGameLayout(layoutsRoundOf(GameKind::Schulte, u"{\"size\": 1, \"cells\": [1]}"_s)).schulte()->size,
        1);
    EXPECT_EQ(readGameLayout(layoutsRoundOf(GameKind::QuickMath, u"{\"problems\": [{\"answer\": 7}]}"_s))
                  .math()
                  ->problems[0]
                  .answer,
        7);
}

TEST(GameLayouts, AnEventAlwaysCarriesItsValueMember)
{
    // The empty value must be written as an explicit null. A QJsonObject without the key differs
    // from one holding null, so leaving it out would fail here.
    EXPECT_EQ((GameEvent{1200, 3, std::nullopt}.toJson()), jsonObject(R"({"t": 1200, "a": 3, "b": null})"));
    EXPECT_EQ((GameEvent{310, 0, 2}.toJson()), jsonObject(R"({"t": 310, "a": 0, "b": 2})"));
}

} // namespace
