#pragma once

#include "../live_test/manual_live_clock.h"
#include "features/games/game_feedback.h"
#include "features/games/game_player_controller.h"
#include "held_key_value_store.h"

#include <QList>
#include <QUrl>

#include <chrono>
#include <utility>

namespace qvtest {

// A round of `kind` over the layout `layout` (JSON text).
inline qv::GameRound playRound(
    qv::GameKind kind, const QString &layout, qint64 seconds = 60, bool scored = true)
{
    qv::GameRound round;
    round.playId = QStringLiteral("play-1");
    round.game = kind;
    round.seconds = seconds;
    round.scored = scored;
    round.round = layout;
    round.seed = 7;
    return round;
}

// A player on a hand-moved clock from 10^9 s, with feedback that records
// its touches and clicks over a store of its own, and what it handed over.
struct GamePlayFixture
{
    struct Touch
    {
        qv::Haptic kind;
        qint64 at;
    };
    struct Handed
    {
        qv::GameEventList events;
        int score;
        qint64 at;
    };

    ManualLiveClock clock;
    HeldKeyValueStore store;
    QList<Touch> touches;
    int clicks = 0;
    qv::GameFeedback feedback{{&store, [this] { ++clicks; },
        [this](qv::Haptic kind) {
            touches.append({kind, sinceStart()});
        }}};
    qv::GamePlayerController player;
    QList<Handed> handed;
    const qint64 startedAt = clock.local;

    GamePlayFixture()
    {
        QObject::connect(&player, &qv::GamePlayerController::done, &player,
            [this](const qv::GameEventList &events, int score) {
                handed.append({events, score, sinceStart()});
            });
        qv::GamePlayerController::Dependencies deps;
        deps.clock = &clock;
        deps.feedback = &feedback;
        deps.resolveImage
            = [](const QString &path) { return QUrl(QStringLiteral("https://api.example") + path); };
        player.use(std::move(deps));
    }

    void play(const qv::GameRound &round) { player.setRound(qv::GameRoundItem(round)); }
    qint64 sinceStart() const { return clock.local - startedAt; }
    // Moves the clock to `ms` after the start.
    void to(qint64 ms) { clock.advance(std::chrono::milliseconds(ms - sinceStart())); }
    QList<qint64> touchTimes(qv::Haptic kind) const
    {
        QList<qint64> times;
        for (const Touch &touch : touches) {
            if (touch.kind == kind)
                times.append(touch.at);
        }
        return times;
    }
};

} // namespace qvtest
