/*
 * Drives the challenge card, the challenge detail and the rewards from canned backend replies, and
 * lays out the podium in a scene of its own. A controller test registers a reply, starts a load
 * through the data providers, waits for the query to settle and then reads what the controller
 * shows. A reply has to be registered before the load that should receive it. Time for the card is
 * the fixture's now, read through a callback, so a test moves it by assignment and no real waiting
 * is needed.
 */
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "data/data_providers.h"
#include "fake_clock.h"
#include "features/challenge/challenge_card_controller.h"
#include "features/challenge/challenges_detail_controller.h"
#include "features/challenge/rewards_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"
#include "router.h"
#include "session/app_lifecycle.h"
#include "session/session_controller.h"

#include "eventually.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Writes a moment relative to the fake start in the form the backend sends; a negative number lies
// in the past.
QString viewsMoment(qint64 secondsFromStart)
{
    return qvtest::fakeDateStart().addSecs(secondsFromStart).toString(Qt::ISODateWithMs);
}

// The card and the detail over a loopback backend, on a clock that stands
// at the fake start until a test moves it.
class ChallengeControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Replies are children of the network manager, so an empty list means no request is still
    // running. Waiting here, before the members are destroyed, keeps a late reply from reaching
    // providers or a backend that are already gone.
    ~ChallengeControllersTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // Waits only for loading to end, so it has to come after the load has started; a query that is
    // not loading passes at once. A failed ASSERT_TRUE returns from this helper alone, and the
    // calling test goes on.
    template<typename T>
    void settle(QueryOf<T> &query)
    {
        ASSERT_TRUE(qvtest::eventually([&query] { return !query.loading(); }));
    }
    void loadChallenges(const QJsonArray &challenges)
    {
        answer(u"Quorvel_tutorMyChallenges"_s, challenges);
        data.myChallenges().refresh();
        settle(data.myChallenges());
    }
    void loadRewards(const QJsonArray &rewards)
    {
        answer(u"Quorvel_tutorMyRewards"_s, rewards);
        data.myRewards().refresh();
        settle(data.myRewards());
    }
    // The card asks for its data when it is put to use, so a test registers both replies first.
    // The clock captures the fixture and not a value, which is why later changes to now reach the
    // card.
    void useCard()
    {
        card.use(
            {.data = &data, .router = &router, .lifecycle = &lifecycle, .clock = [this] { return now; }});
        settle(data.myChallenges());
        settle(data.myRewards());
    }

    // Each member is built from the ones above it, and the card holds plain pointers to data,
    // router and lifecycle. Declared last, it is destroyed first, before anything it points to.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    SignedOutNotices notices;
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, nullptr, nullptr, notices};
    Router router{sessions, u"/"_s};
    AppLifecycle lifecycle;
    QDateTime now = qvtest::fakeDateStart();
    ChallengeCardController card;
};

TEST_F(ChallengeControllersTest, TheCardCountsDownReloadsWhenTheDropClosesAndOnComingBack)
{
    // The one open drop closes 180 s after the fake start; the countdown and the planned reload
    // below both follow from that moment.
    answer(u"Quorvel_tutorMyChallenges"_s,
        QJsonArray{
            QJsonObject{{u"id"_s, u"c1"_s}, {u"name"_s, u"Physics sprint"_s}, {u"status"_s, u"RUNNING"_s},
                {u"open"_s,
                    QJsonArray{QJsonObject{{u"dropId"_s, u"d1"_s}, {u"challengeName"_s, u"Physics sprint"_s},
                        {u"closesAt"_s, viewsMoment(180)}, {u"questionCount"_s, 5},
                        {u"secondsPerQuestion"_s, 20}}}}}});
    // Announced 6 days and 23 hours ago, one hour short of seven days, and the win is still shown.
    answer(u"Quorvel_tutorMyRewards"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"r1"_s}, {u"challengeName"_s, u"Maths marathon"_s},
            {u"position"_s, 2}, {u"announcedAt"_s, viewsMoment(-(6 * 86400 + 23 * 3600))},
            {u"prize"_s, QJsonObject{{u"kind"_s, u"COUPON"_s}, {u"percent"_s, 15}}}}});
    useCard();

    EXPECT_TRUE(card.winnerShown());
    EXPECT_EQ(card.winnerText(), u"🏆 You won #2!"_s);
    EXPECT_TRUE(card.live());
    EXPECT_EQ(card.line3(), u"5 questions · 20 s each · ends in 03:00"_s);
    // Reloaded exactly when the drop closes.
    EXPECT_TRUE(card.refreshPlanned());
    EXPECT_EQ(card.refreshInterval(), 180 * 1000);

    // Moving now and calling tick() by hand stands for one second passing: 180 − 1 is 179 s,
    // written 02:59.
    now = now.addSecs(1);
    card.tick();
    EXPECT_EQ(card.line3(), u"5 questions · 20 s each · ends in 02:59"_s);

    // Out of sight (its tab hidden) the countdown stands still; back in
    // sight it catches up at once.
    EXPECT_TRUE(card.ticking());
    card.setActive(false);
    EXPECT_FALSE(card.ticking());
    // In all 10 s have passed, leaving 170 s or 02:50. No tick() is called here, so
    // setActive(true) has to bring the line up to date itself.
    now = now.addSecs(9);
    card.setActive(true);
    EXPECT_TRUE(card.ticking());
    EXPECT_EQ(card.line3(), u"5 questions · 20 s each · ends in 02:50"_s);

    // The query has been asked before, so the checks compare with this count and not with a fixed
    // number.
    const int challengesAsked = asked.value(u"Quorvel_tutorMyChallenges"_s);
    // Called directly instead of waiting three minutes for the planned reload.
    card.refreshDue();
    settle(data.myChallenges());
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChallenges"_s), challengesAsked + 1);

    const int rewardsAsked = asked.value(u"Quorvel_tutorMyRewards"_s);
    // Going out of sight and coming back reloads both lists. The challenges then stand at two
    // above their count, one from refreshDue() and one from here; the rewards were counted after
    // refreshDue(), so they rise by one.
    lifecycle.setState(AppLifecycle::State::Hidden);
    lifecycle.setState(AppLifecycle::State::Resumed);
    settle(data.myChallenges());
    settle(data.myRewards());
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyChallenges"_s), challengesAsked + 2);
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyRewards"_s), rewardsAsked + 1);

    // The address uses the open drop's id, d1, and not the challenge's id, c1.
    card.open();
    EXPECT_EQ(router.location(), u"/challenge/d1"_s);
    card.openRewards();
    EXPECT_EQ(router.location(), u"/rewards"_s);
}

TEST_F(ChallengeControllersTest, ARewardWithoutADateNeverBringsTheWinnerCardBack)
{
    // An ended challenge without an open drop gives the card nothing to show, so only the reward
    // could bring it up.
    answer(u"Quorvel_tutorMyChallenges"_s,
        QJsonArray{
            QJsonObject{{u"id"_s, u"c2"_s}, {u"name"_s, u"Maths marathon"_s}, {u"status"_s, u"ENDED"_s}}});
    answer(u"Quorvel_tutorMyRewards"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"r2"_s}, {u"position"_s, 1}, {u"prize"_s, QJsonObject{}}}});
    useCard();
    EXPECT_FALSE(card.shown());
    // Read again later: still no date, still no card.
    now = now.addSecs(3600);
    // Reads the rewards again at the later time, since a missing date must not be replaced by the
    // time of reading. With nothing to show and no drop to close, no reload is planned either.
    loadRewards(QJsonArray{QJsonObject{{u"id"_s, u"r2"_s}, {u"position"_s, 1}, {u"prize"_s, QJsonObject{}}}});
    EXPECT_FALSE(card.shown());
    EXPECT_FALSE(card.refreshPlanned());
}

TEST_F(ChallengeControllersTest, TheDetailAppendsTheStudentLeftOutOfTheRows)
{
    // The winner's name arrives bare with isMe set; the controller adds the mark that it is the
    // student.
    loadChallenges(QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}, {u"name"_s, u"Physics sprint"_s},
        {u"winners"_s,
            QJsonArray{QJsonObject{{u"position"_s, 2}, {u"name"_s, u"Asha"_s}, {u"isMe"_s, true},
                {u"prize"_s,
                    QJsonObject{{u"fromRank"_s, 2}, {u"toRank"_s, 2}, {u"kind"_s, u"TROPHY"_s}}}}}}}});
    QJsonArray rows;
    // Five rows with 99 down to 95 points. The student, at rank 12, is not among them and is sent
    // only as me.
    for (int rank = 1; rank <= 5; ++rank)
        rows.append(
            QJsonObject{{u"rank"_s, rank}, {u"name"_s, u"P%1"_s.arg(rank)}, {u"points"_s, 100 - rank}});
    answer(u"Quorvel_tutorMyChallengeLeaderboard"_s,
        QJsonObject{{u"title"_s, u"Sprint board"_s}, {u"rows"_s, rows},
            {u"me"_s,
                QJsonObject{{u"rank"_s, 12}, {u"name"_s, u"Asha"_s}, {u"points"_s, 40}, {u"isMe"_s, true}}}});

    ChallengeDetailController detail;
    detail.setChallengeId(u"c1"_s);
    detail.use({.data = &data, .router = &router});
    ASSERT_TRUE(qvtest::eventually([&detail] { return detail.boardHasValue(); }));
    // The name from the student's own challenge list wins over the leaderboard's title, which is
    // used only when the id is not in that list.
    EXPECT_EQ(detail.title(), u"Physics sprint"_s);
    ASSERT_EQ(detail.winners().size(), 1);
    EXPECT_EQ(detail.winners().first().name, u"Asha (You)"_s);

    // Second, first, third on the podium; then 4, 5 and the student.
    ASSERT_EQ(detail.podium().size(), 3);
    EXPECT_EQ(detail.podium().at(0).rank, 2);
    EXPECT_EQ(detail.podium().at(1).medal, u"🥇"_s);
    // Five rows less three on the podium leave two, and the student's own row makes three.
    ASSERT_EQ(detail.rows().size(), 3);
    // A row's key is made of its rank and name, while the student's appended row has a fixed key.
    EXPECT_EQ(detail.rows().at(0).key, u"board-row-4-P4"_s);
    EXPECT_EQ(detail.rows().last().key, u"board-me"_s);
    EXPECT_EQ(detail.rows().last().label, u"Asha (You)"_s);
    EXPECT_EQ(detail.rows().last().points, u"40 pts"_s);

    // An id not among the student's: the leaderboard alone, by its title.
    ChallengeDetailController stranger;
    // The backend answers with the same leaderboard whatever the id, so only the missing list
    // entry makes the difference here.
    stranger.setChallengeId(u"elsewhere"_s);
    stranger.use({.data = &data, .router = &router});
    ASSERT_TRUE(qvtest::eventually([&stranger] { return stranger.boardHasValue(); }));
    EXPECT_FALSE(stranger.found());
    EXPECT_EQ(stranger.title(), u"Sprint board"_s);
}

TEST_F(ChallengeControllersTest, ARewardsCodeGoesToTheClipboardAndItsCertificateOpensOnlyFromTheBackend)
{
    // One reward has a code, one a certificate path on the backend and one a certificate on
    // another host; each of the calls below picks its reward by id.
    loadRewards(
        QJsonArray{QJsonObject{{u"id"_s, u"coupon"_s}, {u"position"_s, 2}, {u"couponCode"_s, u"MARATHON15"_s},
                       {u"prize"_s, QJsonObject{{u"kind"_s, u"COUPON"_s}, {u"percent"_s, 15}}}},
            QJsonObject{{u"id"_s, u"ours"_s}, {u"position"_s, 1}, {u"certificateUrl"_s, u"/media/c.pdf"_s},
                {u"prize"_s, QJsonObject{{u"kind"_s, u"TROPHY"_s}}}},
            QJsonObject{{u"id"_s, u"theirs"_s}, {u"position"_s, 1},
                {u"certificateUrl"_s, u"https://elsewhere.example/c.pdf"_s},
                {u"prize"_s, QJsonObject{{u"kind"_s, u"BADGE"_s}}}}});
    // These lists record what would go to the clipboard, the message and the browser. The
    // callbacks capture them by reference, so they are declared before the controller and outlive
    // it.
    QStringList copied;
    QStringList messages;
    QList<QUrl> opened;
    RewardsController rewards;
    rewards.use({.data = &data,
        .router = &router,
        .copy = [&copied](const QString &text) { copied.append(text); },
        .showMessage = [&messages](const QString &text) { messages.append(text); },
        .fileAddress = [this](const QString &path) { return config.fileAddress(path); },
        .openLink = [&opened](QUrl address) -> QCoro::Task<bool> {
            // Nothing is awaited in this coroutine, so the address is recorded at once and can be
            // checked right after the call.
            opened.append(address);
            co_return true;
        }});

    // No wait is needed, since loadRewards() had the data in place before the controller was put
    // to use.
    ASSERT_EQ(rewards.rewards().size(), 3);
    // The trophy and the badge count as badges; the coupon does not.
    EXPECT_EQ(rewards.badges().size(), 2);
    rewards.copyCode(u"coupon"_s);
    EXPECT_EQ(copied, QStringList{u"MARATHON15"_s});
    EXPECT_EQ(messages, QStringList{u"Code copied"_s});

    rewards.openCertificate(u"ours"_s);
    rewards.openCertificate(u"theirs"_s);
    // Both certificates were asked for and one was opened: fileAddress gives the backend's own
    // path a usable address, while the one on another host never reaches openLink.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), config.resolve(u"/media/c.pdf"_s));
}

TEST(ChallengePodiumView, ThePlacesStandSecondFirstThirdAndAMissingOneStaysEmpty)
{
    // The places are listed in the order they stand, left to right, and not by rank. The third is
    // marked as not present and has no key, but still carries its medal and step height.
    const QList<BoardRowItem> places{
        {.rank = 2,
            .name = u"Bea"_s,
            .label = u"Bea"_s,
            .points = u"90 pts"_s,
            .key = u"podium-2"_s,
            .medal = u"🥈"_s,
            .stepHeight = 70},
        {.rank = 1,
            .name = u"Asha"_s,
            .label = u"You"_s,
            .points = u"99 pts"_s,
            .isMe = true,
            .key = u"podium-1"_s,
            .medal = u"🥇"_s,
            .stepHeight = 100},
        {.present = false, .medal = u"🥉"_s, .stepHeight = 50},
    };
    auto view = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        ChallengePodium {
            width: 420
        }
    )",
        {420, 400}, {{u"places"_s, QVariant::fromValue(places)}});
    QQuickItem *root = view->contentItem();
    QQuickItem *second = qvtest::findItem(root, u"podium-2"_s);
    QQuickItem *first = qvtest::findItem(root, u"podium-1"_s);
    // Both items have to exist before their positions are read, as mapToScene on a null pointer
    // would crash the test run.
    ASSERT_TRUE(second && first);
    EXPECT_LT(second->mapToScene({0, 0}).x(), first->mapToScene({0, 0}).x());
    // Both stand on one line.
    EXPECT_DOUBLE_EQ(
        second->mapToScene({0, second->height()}).y(), first->mapToScene({0, first->height()}).y());
    EXPECT_EQ(qvtest::findItem(root, u"podium-3"_s), nullptr);
}

} // namespace
