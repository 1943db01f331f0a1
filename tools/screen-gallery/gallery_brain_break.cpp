#include "gallery_brain_break.h"

#include "features/games/brain_break_controller.h"
#include "features/games/brain_break_play_controller.h"
#include "features/games/game_frame_clock.h"
#include "features/games/game_player_controller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the event loop until `done` holds, at most 20 s.
bool brainBreakWaitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer limit(20s);
    while (!done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The play screen's controller and the player of its round, once the round
// shows (the newest: a page on its way out may hold one too).
qv::BrainBreakPlayController *brainBreakPlay(QQuickItem *content)
{
    const QList<qv::BrainBreakPlayController *> pages
        = content->findChildren<qv::BrainBreakPlayController *>();
    return pages.isEmpty() ? nullptr : pages.last();
}

qv::GamePlayerController *brainBreakPlayer(QQuickItem *content)
{
    qv::GamePlayerController *player = nullptr;
    brainBreakWaitFor([&] {
        const QList<qv::GamePlayerController *> players = content->findChildren<qv::GamePlayerController *>();
        player = players.isEmpty() ? nullptr : players.last();
        return player && player->frameClock();
    });
    return player;
}

// Holds the round's clock and moves it `by` on: the picture shows that
// moment of the round, and nothing moves while it is taken.
void brainBreakStep(QQuickItem *content, std::chrono::milliseconds by)
{
    qv::GamePlayerController *player = brainBreakPlayer(content);
    if (!player)
        return;
    player->frameClock()->hold();
    player->frameClock()->advance(by);
}

// A board past its count-in, a few moves' time into the round.
void brainBreakBoard(QQuickItem *content)
{
    brainBreakStep(content, 4s);
}

// The round's time run out: the end view, with the server's verdict for a
// scored round.
void brainBreakEnd(QQuickItem *content)
{
    qv::BrainBreakPlayController *play = brainBreakPlay(content);
    if (!play || !play->round())
        return;
    brainBreakStep(content, std::chrono::seconds(play->round()->seconds) + 3s);
    brainBreakWaitFor([play] { return play->view() == u"end"_s && !play->sending(); });
}

// The level and card sheet of memory match, as a tap on its tile opens it.
void brainBreakSheet(QQuickItem *content)
{
    for (qv::BrainBreakController *hub : content->findChildren<qv::BrainBreakController *>()) {
        const auto *page = qobject_cast<QQuickItem *>(hub->parent());
        if (hub->on() && page && page->isVisible() && page->window())
            hub->tap(u"MEMORY_MATCH"_s);
    }
}

ScreenShot brainBreakBoardShot(const QString &query, const QString &name)
{
    return {u"/brain-break/play?"_s + query, name, true, true, brainBreakBoard};
}

} // namespace

QList<ScreenShot> brainBreakShots()
{
    return {
        {u"/brain-break"_s, u"brain-break"_s, true, true},
        {u"/brain-break"_s, u"brain-break-sheet"_s, true, true, brainBreakSheet},
        // The Learn tab with the tile beside (or under) the library's.
        {u"/?tab=3"_s, u"learn-brain-break"_s, true, false, {}, true},
        // Each board; the memory and odd-one-out rounds with picture cards.
        brainBreakBoardShot(u"game=MEMORY_MATCH&level=EASY&set=set-lab-glassware"_s, u"brain-break-memory"_s),
        brainBreakBoardShot(u"game=SCHULTE&level=EASY"_s, u"brain-break-schulte"_s),
        brainBreakBoardShot(u"game=QUICK_MATH&level=EASY"_s, u"brain-break-quick-math"_s),
        brainBreakBoardShot(u"game=PATTERN_LOGIC&level=EASY"_s, u"brain-break-pattern"_s),
        brainBreakBoardShot(u"game=ODD_ONE_OUT&level=EASY&set=set-odd-elements"_s, u"brain-break-odd"_s),
        brainBreakBoardShot(u"game=BREATHING&level=EASY"_s, u"brain-break-breathing"_s),
        brainBreakBoardShot(u"game=BUBBLE_POP&level=EASY"_s, u"brain-break-bubbles"_s),
        // The two ends: a scored round judged by the server, and the calm
        // end of a relax round.
        {u"/brain-break/play?game=SCHULTE&level=MEDIUM"_s, u"brain-break-end-scored"_s, true, true,
            brainBreakEnd},
        {u"/brain-break/play?game=BREATHING&level=MEDIUM"_s, u"brain-break-end-calm"_s, true, true,
            brainBreakEnd},
    };
}
