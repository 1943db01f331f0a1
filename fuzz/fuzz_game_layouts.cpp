// Hostile round layouts through the layout reader of every game kind, and a
// layout that passes its checks through its engine: every cell tapped,
// every card flipped, every option and key tried. The reader may refuse a
// layout; anything else the sanitizers see is a fault.
#include "features/games/choice_game.h"
#include "features/games/game_round_layouts.h"
#include "features/games/memory_game.h"
#include "features/games/quick_math_game.h"
#include "features/games/schulte_game.h"

#include <cstddef>
#include <cstdint>

using namespace qv;

namespace {

// Enough to reach every part of a small layout, few enough to stay fast on
// a huge one.
constexpr qint64 kFuzzActions = 64;

void fuzzPlay(const GameRound &round, const GameLayout &layout)
{
    qint64 t = 0;
    if (const OddRound *odd = layout.odd()) {
        ChoiceGame game = ChoiceGame::odd(*odd);
        for (qint64 i = 0; i < kFuzzActions && !game.complete(); ++i)
            game.answer(i % 4, t += 97);
        (void)game.shownScore();
    } else if (const PatternRound *pattern = layout.pattern()) {
        ChoiceGame game = ChoiceGame::pattern(*pattern);
        for (qint64 i = 0; i < kFuzzActions && !game.complete(); ++i)
            game.answer(i % 4, t += 97);
    } else if (const SchulteRound *table = layout.schulte()) {
        SchulteGame game(*table, round.level);
        for (qint64 i = 0; i < kFuzzActions && !game.complete(); ++i)
            game.tap(i % (table->cells.size() + 1), t += 130);
        (void)game.score();
    } else if (const MemoryRound *memory = layout.memory()) {
        MemoryGame game(*memory, round.seconds);
        for (qint64 i = 0; i < kFuzzActions && !game.complete(); ++i) {
            if (game.flip(i % (memory->cards.size() + 1), t += 130) == Flip::Mismatched)
                game.hideMismatch();
        }
        (void)game.score();
    } else if (const MathRound *math = layout.math()) {
        QuickMathGame game(*math);
        for (qint64 i = 0; i < kFuzzActions && !game.complete(); ++i) {
            (void)game.current().text();
            if (i % 7 == 0)
                game.typeMinus();
            game.type(int(i % 11), t += 50);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    GameRound round;
    round.round = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    round.seconds = 60;
    for (const GameKind kind : {GameKind::MemoryMatch, GameKind::Schulte, GameKind::QuickMath,
             GameKind::PatternLogic, GameKind::OddOneOut}) {
        round.game = kind;
        const GameLayout layout = readGameLayout(round);
        if (layout.playable())
            fuzzPlay(round, layout);
    }
    return 0;
}
