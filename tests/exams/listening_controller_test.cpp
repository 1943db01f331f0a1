// The one-time listening section: it plays from where the backend's clock
// is, never from where the student left it.
#include "api/study_api.h"
#include "attempt_backend.h"
#include "await_task.h"
#include "eventually.h"
#include "features/exams/listening_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QPointer>

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A player that plays nothing: it reports what it was told, and the test
// moves it on.
class FakeListeningPlayer : public ListeningAudioPlayer
{
public:
    QCoro::Task<std::chrono::milliseconds> open(QUrl url) override
    {
        opened = url;
        co_return length;
    }
    QCoro::Task<> playFrom(std::chrono::milliseconds from) override
    {
        starts.append(from);
        m_position = from;
        m_playing = true;
        Q_EMIT changed();
        co_return;
    }
    bool playing() const override { return m_playing; }
    bool completed() const override { return m_completed; }
    std::chrono::milliseconds position() const override { return m_position; }
    QCoro::Task<> dispose() override
    {
        disposed = true;
        co_return;
    }

    void stall()
    {
        m_playing = false;
        Q_EMIT changed();
    }
    void finish()
    {
        m_playing = false;
        m_completed = true;
        Q_EMIT changed();
    }

    std::chrono::milliseconds length = 45s;
    QUrl opened;
    QList<std::chrono::milliseconds> starts;
    bool disposed = false;

private:
    bool m_playing = false;
    bool m_completed = false;
    std::chrono::milliseconds m_position{0};
};

class ListeningSection : public ::testing::Test
{
protected:
    ListeningController *make(std::optional<QDateTime> startedAt)
    {
        backend.server.setHandler([this](const FixtureServer::Request &) {
            ++asked;
            return FixtureServer::Answer::data({{u"Quorvel_tutorStartListening"_s, startedOnServer}})
                .withHeader("date", clock.dateHeader());
        });
        GraphqlClient::Options options;
        options.clock = &clock.server;
        const auto api
            = StudyApi::create(GraphqlClient(AppConfig(backend.server.baseUrl()), network, options));
        controller = new ListeningController({api,
                                                 [this] {
                                                     auto made = std::make_unique<FakeListeningPlayer>();
                                                     player = made.get();
                                                     return made;
                                                 },
                                                 &clock},
            u"att-1"_s, startedAt, QUrl(u"http://127.0.0.1/media/listening/t/audio.m4a"_s));
        return controller;
    }

    void TearDown() override
    {
        if (controller)
            controller->dispose();
    }

    ManualAttemptClock clock;
    RootFieldBackend backend;
    QNetworkAccessManager network;
    QString startedOnServer = u"2026-03-02T09:00:00Z"_s;
    int asked = 0;
    QPointer<ListeningController> controller;
    FakeListeningPlayer *player = nullptr;
};

TEST_F(ListeningSection, StartsOnceAndPlaysFromTheBackendClock)
{
    ListeningController *listening = make(std::nullopt);
    EXPECT_EQ(listening->state(), ListeningController::State::Ready);

    clock.advance(2s);
    awaitTask(listening->startNow());
    ASSERT_EQ(asked, 1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->opened.path(), u"/media/listening/t/audio.m4a"_s);
    // The backend began the section at 09:00:00; its clock reads 09:00:02.
    EXPECT_EQ(player->starts, (QList<std::chrono::milliseconds>{2s}));
    EXPECT_EQ(listening->state(), ListeningController::State::Playing);

    // Paused by the system: it carries on from where the backend's clock
    // has got to, later than where it stopped.
    clock.advance(4s);
    player->stall();
    ASSERT_TRUE(eventually([&] { return player->starts.size() == 2; }));
    EXPECT_EQ(player->starts.last(), 6s);

    player->finish();
    EXPECT_EQ(listening->state(), ListeningController::State::Finished);
    // The start was asked of the backend once only.
    EXPECT_EQ(asked, 1);
}

TEST_F(ListeningSection, AReopenedSectionResumesOrEndsByTheClock)
{
    // Started before: resume, and carry on at the time that has passed.
    ListeningController *listening = make(clock.local.addSecs(-20));
    EXPECT_EQ(listening->state(), ListeningController::State::Resume);
    awaitTask(listening->playNow());
    EXPECT_EQ(player->starts, (QList<std::chrono::milliseconds>{20s}));
    listening->dispose();
    EXPECT_TRUE(player->disposed);

    // Longer ago than the recording lasts: used up, without a sound.
    listening = make(clock.local.addSecs(-60));
    EXPECT_EQ(listening->state(), ListeningController::State::Resume);
    awaitTask(listening->playNow());
    EXPECT_TRUE(player->starts.isEmpty());
    EXPECT_EQ(listening->state(), ListeningController::State::Finished);
    listening->dispose();

    // A start in the future on the backend's clock counts as zero.
    EXPECT_EQ(make(clock.local.addSecs(30))->offset(), 0ms);
}

} // namespace
