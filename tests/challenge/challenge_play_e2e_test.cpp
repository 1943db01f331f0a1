// A challenge played from the app's window against the sample backend
// program: from the Today card's "Play now" through the ready card and every
// question to the result with its score and rank, then "See leaderboard"
// with the student on the board.
#include "app.h"
#include "features/challenge/challenge_play_controller.h"
#include "features/challenge/challenges_detail_controller.h"
#include "providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"
#include "shown_item.h"

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// For the waits that hang on the backend program's start or on the pace of the play; the other
// waits keep the default limit of eventually.
constexpr int playE2eLimitMs = 60'000;

// Takes the last match in the tree under the window's content, or null while there is none, so
// callers poll it: a page's controller may appear some time after the router has moved.
template<typename Controller>
Controller *playE2eNewest(QQuickView &view)
{
    const QList<Controller *> all = view.contentItem()->findChildren<Controller *>();
    return all.isEmpty() ? nullptr : all.last();
}

} // namespace

TEST(ChallengePlayEndToEnd, PlaysFromTheTodayCardToTheResultAndTheLeaderboard)
{
    qvtest::SampleAppRun run;
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;

    // The card's "Play now" opens the drop that closes first.
    QQuickItem *play = nullptr;
    // The predicate stores the item as it finds it, so play is set when the wait succeeds.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (play = qvtest::shownItem(view->contentItem(), u"challenge-play"_s)) != nullptr; },
        playE2eLimitMs));
    QMetaObject::invokeMethod(play, "clicked");
    ASSERT_TRUE(
        qvtest::eventually([&] { return app.router()->location() == u"/challenge/drop-sprint-3"_s; }));
    ChallengePlayController *flow = nullptr;
    ASSERT_TRUE(qvtest::eventually([&] { return (flow = playE2eNewest<ChallengePlayController>(*view)); }));
    // The ready card gives way to the first question by itself, so it is looked for before
    // anything slower.
    EXPECT_TRUE(qvtest::eventually([&] { return flow->stage() == ChallengePlayController::Stage::Ready; }));

    // While playing, Back and a jump elsewhere ask first; "Keep playing"
    // keeps the play as it was.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return flow->stage() == ChallengePlayController::Stage::Question; }, playE2eLimitMs));
    QQuickItem *screen = qvtest::shownItem(view->contentItem(), u"challengeScreen"_s);
    ASSERT_TRUE(screen);
    QMetaObject::invokeMethod(screen, "back");
    QQuickItem *keep = nullptr;
    ASSERT_TRUE(
        qvtest::eventually([&] { return (keep = qvtest::shownItem(view->contentItem(), u"confirm-no"_s)); }));
    QMetaObject::invokeMethod(keep, "clicked");
    // The dialog has to be gone before the next step, or the old confirm-no would pass for the
    // answer to the jump.
    ASSERT_TRUE(qvtest::eventually([&] { return !qvtest::shownItem(view->contentItem(), u"confirm-no"_s); }));
    app.router()->go(u"/downloads"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return (keep = qvtest::shownItem(view->contentItem(), u"confirm-no"_s)); }));
    QMetaObject::invokeMethod(keep, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return !qvtest::shownItem(view->contentItem(), u"confirm-no"_s); }));
    EXPECT_EQ(app.router()->location(), u"/challenge/drop-sprint-3"_s);
    EXPECT_TRUE(flow->playing());
    EXPECT_FALSE(flow->hasLeft());

    // Every question answered "B" by its tile, to the end.
    int answered = 0;
    // The predicate also plays: a poll that finds an unlocked question taps B. The locked() check
    // keeps a question from being tapped again on later polls, which the count of five relies on.
    // Failed ends the wait too, so a broken play is reported at once and not after a minute.
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            if (flow->stage() == ChallengePlayController::Stage::Question && !flow->locked()) {
                if (QQuickItem *tile = qvtest::shownItem(view->contentItem(), u"challenge-option-b"_s)) {
                    QMetaObject::invokeMethod(tile, "tapped");
                    ++answered;
                }
            }
            return flow->stage() == ChallengePlayController::Stage::Done
                || flow->stage() == ChallengePlayController::Stage::Failed;
        },
        playE2eLimitMs));
    ASSERT_EQ(flow->stage(), ChallengePlayController::Stage::Done);
    // Five taps for five questions also means that none of them ran out of time unanswered.
    EXPECT_EQ(answered, 5);
    ASSERT_TRUE(flow->play() && flow->play()->summary);
    EXPECT_FALSE(flow->ended());
    EXPECT_GT(flow->finalScore(), 0) << "the first answer, B, is right";
    EXPECT_EQ(flow->finalScore(), flow->play()->summary->score);
    QQuickItem *title = qvtest::shownItem(view->contentItem(), u"challenge-done-title"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), u"Challenge complete!"_s);
    // The rank is optional, so it has to be there before it is read; it is kept to compare with
    // the board.
    ASSERT_TRUE(flow->play()->summary->rank);
    EXPECT_TRUE(qvtest::shownItem(view->contentItem(), u"challenge-rank"_s));
    const qint64 rank = *flow->play()->summary->rank;
    EXPECT_EQ(flow->rankLine(), u"Your rank: #"_s + QString::number(rank));

    // "See leaderboard" puts the challenge's board in the play's place.
    QQuickItem *leaderboard = qvtest::shownItem(view->contentItem(), u"challenge-see-leaderboard"_s);
    ASSERT_TRUE(leaderboard);
    QMetaObject::invokeMethod(leaderboard, "clicked");
    ASSERT_TRUE(
        qvtest::eventually([&] { return app.router()->location() == u"/challenges/chl-physics-sprint"_s; }));
    for (const RoutedPage &page : app.router()->pages())
        EXPECT_NE(page.location, u"/challenge/drop-sprint-3"_s) << "the play's page gave way";
    // The lookup is repeated on each poll, because the controller and then its board arrive some
    // time after the route changes.
    ChallengeDetailController *detail = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            detail = playE2eNewest<ChallengeDetailController>(*view);
            return detail && detail->boardHasValue();
        },
        playE2eLimitMs));
    // The top places and the remaining rows are separate lists, and the student may be in either,
    // so the search runs over both joined.
    QList<BoardRowItem> board = detail->podium();
    board.append(detail->rows());
    const auto me
        = std::find_if(board.cbegin(), board.cend(), [](const BoardRowItem &row) { return row.isMe; });
    ASSERT_NE(me, board.cend());
    EXPECT_EQ(me->rank, rank);
    // The row's key doubles as the name by which its item is found on the screen.
    const QString key = me->key;
    EXPECT_TRUE(qvtest::eventually([&] { return qvtest::shownItem(view->contentItem(), key) != nullptr; }))
        << key.toStdString();
}
