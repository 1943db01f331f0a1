// The student's voice against a loopback media server with its own
// webrtcbin: audio both ways, mute, hang-up, and how each side answers the
// server's refusals.
#include "print_qstring.h"

#include "await_task.h"
#include "eventually.h"
#include "features/live_room/webrtc_talk_voice.h"
#include "player/player_volume.h"
#include "webrtc_peer.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QTimer>

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QString publishPath = u"/talk/publish"_s;
const QString listenPath = u"/talk/listen"_s;
// Connecting takes ICE checks and DTLS on a loaded machine.
constexpr int connectLimitMs = 20000;

// The voice's waits between listen attempts: each is recorded and lasts
// until the test lets it end.
struct HeldWaits
{
    QList<int> asked;
    std::vector<std::shared_ptr<QTimer>> pending;

    std::function<QCoro::Task<>(int)> hook()
    {
        return [this](int ms) -> QCoro::Task<> {
            asked.append(ms);
            auto timer = std::make_shared<QTimer>();
            timer->setSingleShot(true);
            // Never runs out by itself: `release` ends it.
            timer->start(std::chrono::hours(1));
            pending.push_back(timer);
            co_await *timer;
        };
    }

    void release()
    {
        for (const std::shared_ptr<QTimer> &timer : pending)
            timer->start(0);
        pending.clear();
    }
};

class WebrtcTalkVoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // libnice leaves the loopback interface out of its candidates, so
        // both ends meet on another interface of this machine.
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        if (std::none_of(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
                return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
            }))
            GTEST_SKIP() << "no network interface besides loopback";
        voice = makeVoice();
    }

    void TearDown() override
    {
        if (voice && !voice->stopped())
            qvtest::awaitTask(voice->stop());
    }

    std::unique_ptr<WebrtcTalkVoice> makeVoice()
    {
        WebrtcTalkVoice::Options options;
        options.microphone = u"audiotestsrc is-live=true"_s;
        options.speaker = u"fakesink sync=false"_s;
        options.volume = &volume;
        options.wait = waits.hook();
        auto made = std::make_unique<WebrtcTalkVoice>(http, std::move(options));
        QObject::connect(made.get(), &WebrtcTalkVoice::status, made.get(),
            [this](TalkVoiceStatus status) { statuses.append(status); });
        return made;
    }

    LiveTalkMedia media() const
    {
        return {peer.url(publishPath).toString(), peer.url(listenPath).toString(), {}};
    }

    bool reached(TalkVoiceStatus status) const
    {
        return qvtest::eventually([&] { return statuses.contains(status); }, connectLimitMs);
    }

    sample::WebrtcPeer peer;
    QNetworkAccessManager http;
    PlayerVolume volume;
    HeldWaits waits;
    QList<TalkVoiceStatus> statuses;
    std::unique_ptr<WebrtcTalkVoice> voice;
};

TEST_F(WebrtcTalkVoiceTest, SendsAndHearsAudioBothWaysWhileThePlayerIsDucked)
{
    qvtest::awaitTask(voice->start(media()));
    EXPECT_TRUE(volume.ducked());
    ASSERT_TRUE(reached(TalkVoiceStatus::Sending));
    ASSERT_TRUE(reached(TalkVoiceStatus::Hearing));
    EXPECT_EQ(statuses.constFirst(), TalkVoiceStatus::Connecting);
    EXPECT_TRUE(qvtest::eventually([&] { return peer.heardBuffers() > 20; }, connectLimitMs));
    ASSERT_NE(voice->listenLink(), nullptr);
    EXPECT_TRUE(qvtest::eventually([&] { return voice->listenLink()->heardBuffers() > 20; }, connectLimitMs));
    EXPECT_EQ(peer.offers(publishPath), 1);
    EXPECT_EQ(peer.offers(listenPath), 1);
    EXPECT_TRUE(volume.ducked());
}

TEST_F(WebrtcTalkVoiceTest, MuteKeepsTheConnection)
{
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(reached(TalkVoiceStatus::Sending));
    qvtest::awaitTask(voice->setMicOn(false));
    ASSERT_NE(voice->publishLink(), nullptr);
    EXPECT_TRUE(voice->publishLink()->muted());
    const qint64 before = peer.heardBuffers();
    // Silence still flows: the connection is not renegotiated or dropped.
    EXPECT_TRUE(qvtest::eventually([&] { return peer.heardBuffers() > before + 20; }, connectLimitMs));
    EXPECT_EQ(voice->publishLink()->state(), WebrtcLink::State::Connected);
    qvtest::awaitTask(voice->setMicOn(true));
    EXPECT_FALSE(voice->publishLink()->muted());
    EXPECT_EQ(peer.offers(publishPath), 1);
    EXPECT_FALSE(statuses.contains(TalkVoiceStatus::Lost));
}

TEST_F(WebrtcTalkVoiceTest, StopDeletesBothResourcesAndLiftsTheDuck)
{
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(reached(TalkVoiceStatus::Hearing));
    ASSERT_TRUE(qvtest::eventually([&] { return voice->listenResource().has_value(); }));
    const QUrl published = voice->publishResource().value();
    const QUrl listened = voice->listenResource().value();
    EXPECT_EQ(published.host(), u"127.0.0.1"_s);
    EXPECT_EQ(peer.openSessions(), 2);

    qvtest::awaitTask(voice->stop());
    EXPECT_EQ(peer.deleted(), (QStringList{published.path(), listened.path()}));
    EXPECT_EQ(peer.openSessions(), 0);
    EXPECT_FALSE(volume.ducked());
    EXPECT_EQ(voice->publishLink(), nullptr);
    EXPECT_EQ(voice->listenLink(), nullptr);
}

TEST_F(WebrtcTalkVoiceTest, QuittingDeletesBothResourcesWithinItsLimit)
{
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(reached(TalkVoiceStatus::Hearing));
    ASSERT_TRUE(qvtest::eventually([&] { return voice->listenResource().has_value(); }));
    voice->stopBlocking(5000);
    EXPECT_TRUE(voice->stopped());
    EXPECT_EQ(
        peer.deleted(), (QStringList{voice->publishResource()->path(), voice->listenResource()->path()}));
    EXPECT_EQ(peer.openSessions(), 0);
    EXPECT_FALSE(volume.ducked());
}

TEST_F(WebrtcTalkVoiceTest, PublishRefusalsEndTheStart)
{
    struct Case
    {
        int status;
        QByteArray body;
        TalkVoiceFailure failure;
    };
    const Case cases[] = {
        {404, "", TalkVoiceFailure::Network},
        {500, "oops", TalkVoiceFailure::Network},
        {401, "", TalkVoiceFailure::Refused},
        {403, "", TalkVoiceFailure::Refused},
        {400, "Authentication Failed", TalkVoiceFailure::Refused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        peer.refuseOffers(publishPath, c.status, c.body);
        std::unique_ptr<WebrtcTalkVoice> refused = makeVoice();
        try {
            qvtest::awaitTask(refused->start(media()));
            ADD_FAILURE() << "the start did not fail";
        } catch (const TalkVoiceException &failure) {
            EXPECT_EQ(failure.failure(), c.failure) << failure.text().toStdString();
        }
        EXPECT_EQ(peer.offers(listenPath), 0);
        qvtest::awaitTask(refused->stop());
        EXPECT_FALSE(volume.ducked());
    }
}

TEST_F(WebrtcTalkVoiceTest, ListenNotReadyRetriesEvery1500Ms)
{
    peer.refuseOffers(listenPath, 404);
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(qvtest::eventually([&] { return waits.asked.size() == 1; }, connectLimitMs));
    EXPECT_EQ(peer.offers(listenPath), 1);
    waits.release();
    ASSERT_TRUE(qvtest::eventually([&] { return waits.asked.size() == 2; }, connectLimitMs));
    EXPECT_EQ(peer.offers(listenPath), 2);
    EXPECT_EQ(waits.asked, (QList<int>{1500, 1500}));

    peer.answerOffers(listenPath);
    waits.release();
    ASSERT_TRUE(reached(TalkVoiceStatus::Hearing));
    EXPECT_EQ(peer.offers(listenPath), 3);
    EXPECT_EQ(waits.asked.size(), 2);
}

TEST_F(WebrtcTalkVoiceTest, ListenRefusedStopsListeningWhileSendingGoesOn)
{
    peer.refuseOffers(listenPath, 403);
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(qvtest::eventually(
        [&] { return peer.offers(listenPath) == 1 && voice->listenLink() == nullptr; }, connectLimitMs));
    ASSERT_TRUE(reached(TalkVoiceStatus::Sending));
    const qint64 before = peer.heardBuffers();
    EXPECT_TRUE(qvtest::eventually([&] { return peer.heardBuffers() > before + 20; }, connectLimitMs));
    EXPECT_TRUE(waits.asked.isEmpty());
    EXPECT_EQ(peer.offers(listenPath), 1);
    EXPECT_FALSE(voice->listenResource().has_value());
    EXPECT_FALSE(statuses.contains(TalkVoiceStatus::Hearing));
}

TEST_F(WebrtcTalkVoiceTest, AListenFailingWhileNegotiatingLeavesOneLoop)
{
    // The first listen connection fails while its offer is at the server:
    // a new attempt takes over at once, and the old one must not go on.
    QObject::connect(&peer, &sample::WebrtcPeer::offerReceived, &peer, [this](const QString &path) {
        if (path == listenPath && peer.offers(listenPath) == 1 && voice->listenLink())
            Q_EMIT voice->listenLink()->stateChanged(WebrtcLink::State::Failed);
    });
    qvtest::awaitTask(voice->start(media()));
    ASSERT_TRUE(reached(TalkVoiceStatus::Hearing));
    EXPECT_EQ(peer.offers(listenPath), 2);
    EXPECT_TRUE(waits.asked.isEmpty()) << "a second listen loop waited to retry";
    // What the server answered the failed attempt is deleted there.
    EXPECT_TRUE(qvtest::eventually([&] { return peer.deleted().size() == 1; }));
    EXPECT_EQ(peer.openSessions(), 2);
}

} // namespace
