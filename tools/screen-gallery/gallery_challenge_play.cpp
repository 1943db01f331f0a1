#include "gallery_challenge_play.h"

#include "gallery_live_test.h"

#include "features/games/game_frame_clock.h"
#include "features/games/game_player_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The newest challenge screen's controller (the page of an earlier shot may
// still be on its way out) and the screen itself.
std::pair<QPointer<QObject>, QPointer<QQuickItem>> galleryChallengePlay(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"challengeScreen"_s);
    if (screens.isEmpty())
        return {};
    QQuickItem *screen = screens.last();
    return {screen->property("controller").value<QObject *>(), screen};
}

int galleryStageOf(const QPointer<QObject> &play)
{
    return play ? play->property("stage").toInt() : -1;
}

// The stages by number, as ChallengePlayController has them.
enum GalleryStage { Loading, Ready, Question, Reveal, Game, Sending, Done, Failed };

bool galleryWaitForStage(const QPointer<QObject> &play, int stage)
{
    return QTest::qWaitFor([&] { return !play || galleryStageOf(play) == stage; }, 20000);
}

// The walk goes on to another route as a student who answers "Leave": the
// play no longer holds the router. (Going to the same play again is no
// leaving, so the shots of one play share its page.)
void galleryLetGo(const QPointer<QQuickItem> &screen)
{
    if (!screen)
        return;
    if (auto *router = screen->property("router").value<QObject *>())
        QMetaObject::invokeMethod(router, "releaseLeaving", Q_ARG(QObject *, screen.data()));
}

// The question after the ready card, held still.
void galleryToQuestion(QQuickItem *content)
{
    const QPointer<QObject> play = galleryChallengePlay(content).first;
    galleryLiveTestClock().release();
    galleryWaitForStage(play, Question);
    galleryLiveTestClock().hold();
}

// The game drop's round past its count-in: its player's clock held a few
// moves' time into the round.
void galleryToGame(QQuickItem *content)
{
    const QPointer<QObject> play = galleryChallengePlay(content).first;
    galleryWaitForStage(play, Game);
    qv::GamePlayerController *player = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            const auto players = content->findChildren<qv::GamePlayerController *>();
            player = players.isEmpty() ? nullptr : players.last();
            return player && player->frameClock();
        },
        20000);
    if (!player)
        return;
    player->frameClock()->hold();
    player->frameClock()->advance(std::chrono::seconds(4));
}

} // namespace

QList<ScreenShot> challengePlayShots()
{
    const QString sprint = u"/challenge/drop-sprint-3"_s;
    return {
        // A question with a picture, held still.
        {.route = u"/challenge/drop-sprint-media"_s,
            .name = u"challenge-picture"_s,
            .prepare =
                [](QQuickItem *content) {
                    galleryToQuestion(content);
                    galleryLetGo(galleryChallengePlay(content).second);
                }},
        // The ready card, held before it gives way to the first question.
        {.route = sprint,
            .name = u"challenge-ready"_s,
            .prepare = [](QQuickItem *) { galleryLiveTestClock().hold(); }},
        {.route = sprint, .name = u"challenge-question"_s, .prepare = galleryToQuestion},
        // The first question answered right: the verdict, held.
        {.route = sprint,
            .name = u"challenge-verdict"_s,
            .prepare =
                [](QQuickItem *content) {
                    const QPointer<QObject> play = galleryChallengePlay(content).first;
                    if (play && galleryStageOf(play) == Question)
                        QMetaObject::invokeMethod(play, "answer", Q_ARG(QString, u"b"_s));
                    galleryWaitForStage(play, Reveal);
                }},
        // The rest answered "B" on the run's own clock, to the result; the
        // clock goes on as usual from here.
        {.route = sprint,
            .name = u"challenge-done"_s,
            .prepare =
                [](QQuickItem *content) {
                    const QPointer<QObject> play = galleryChallengePlay(content).first;
                    galleryLiveTestClock().release();
                    (void)QTest::qWaitFor(
                        [&] {
                            if (!play || galleryStageOf(play) == Done || galleryStageOf(play) == Failed)
                                return true;
                            if (galleryStageOf(play) == Question && !play->property("locked").toBool())
                                QMetaObject::invokeMethod(play, "answer", Q_ARG(QString, u"b"_s));
                            return false;
                        },
                        30000);
                }},
        // The game drop, its round past the count-in.
        {.route = u"/challenge/drop-sprint-game"_s, .name = u"challenge-game"_s, .prepare = galleryToGame},
    };
}
