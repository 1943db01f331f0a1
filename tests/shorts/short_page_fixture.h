#pragma once

// A short's page against a loopback backend: a feed that holds the shorts
// and records what the page hands back, scripted video engines, a clock moved
// by hand and the keep-awake holders.
#include "../live_test/manual_live_clock.h"
#include "../video/fake_video_engine.h"
#include "api/graphql_client.h"
#include "config.h"
#include "features/shorts/short_feed_link.h"
#include "features/shorts/short_page_controller.h"
#include "player/screen_awake.h"

#include "eventually.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QHash>
#include <QJsonArray>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <algorithm>

namespace sptest {

using namespace qv;
using namespace Qt::StringLiterals;

inline const QString spOpen = u"Quorvel_tutorOpenShort"_s;
inline const QString spWatch = u"Quorvel_tutorWatchShort"_s;
inline const QString spLike = u"Quorvel_tutorLikeShort"_s;
inline const QString spShare = u"Quorvel_tutorShareShort"_s;

// The feed's side, held in memory: the page reads its short here and hands
// every change back.
class SpFakeFeed : public ShortFeedLink
{
public:
    QHash<QString, MyShort> shorts;
    bool mutedNow = true;
    QList<MyShort> handed;
    int toggles = 0;

    bool muted() const override { return mutedNow; }
    std::optional<MyShort> shortById(const QString &shortId) const override
    {
        return shorts.contains(shortId) ? std::optional(shorts.value(shortId)) : std::nullopt;
    }
    QString authorOf(const MyShort &shortVideo) const override
    {
        return shortVideo.byName.value_or(u"Coaching"_s);
    }
    void changed(const MyShort &shortVideo) override
    {
        handed.append(shortVideo);
        shorts.insert(shortVideo.id, shortVideo);
        Q_EMIT shortsChanged();
    }
    void toggleSound() override
    {
        ++toggles;
        mutedNow = !mutedNow;
        Q_EMIT mutedChanged();
    }
};

inline MyShort spShort(const QString &id, const QString &caption = u"Newton's third law"_s)
{
    MyShort made;
    made.id = id;
    made.caption = caption;
    made.byName = u"Asha Sir"_s;
    made.likes = 4;
    made.comments = 2;
    return made;
}

inline QJsonObject spOpened(const QJsonValue &videoUrl)
{
    return {{u"materialId"_s, u"m1"_s}, {u"title"_s, u"Short"_s}, {u"kind"_s, u"VIDEO"_s},
        {u"watermark"_s, u"Riya · 98xxxxxx10"_s}, {u"videoUrl"_s, videoUrl},
        {u"posterUrl"_s, u"https://cdn.example.com/p.jpg"_s}};
}

class ShortPageTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ShortPageTest()
    {
        feed.shorts.insert(u"s1"_s, spShort(u"s1"_s));
        // A plain media address: no probe.
        answer(spOpen, spOpened(u"https://cdn.example.com/s1/video.m3u8"_s));
        answer(spWatch, QJsonValue::Null);
        engines.prepare = [](qvtest::FakeVideoEngine &engine) { engine.duration = std::chrono::seconds(20); };
    }

    // A page for `shortId`, made `active` or not, once its player is ready
    // (or it failed, or it shows the sample notice).
    std::unique_ptr<ShortPageController> page(const QString &shortId = u"s1"_s, bool active = true)
    {
        auto made = std::make_unique<ShortPageController>();
        made->setFeed(&feed);
        made->setShortId(shortId);
        made->setActive(active);
        made->use({.api = [this] { return api; },
            .resolve = [this](const QString &address) { return config.resolve(address); },
            .http = &network,
            .makeEngine = engines.factory(),
            .awake = &awake,
            .clock = &clock,
            .showMessage = [this](const QString &text) { messages.append(text); }});
        EXPECT_TRUE(qvtest::eventually([&] { return made->prepared() || made->failed() || made->demo(); }));
        return made;
    }

    // The player's position moves, as a playing engine reports it.
    void playTo(double seconds, bool completed = false)
    {
        engines.last()->change([&](VideoValue &value) {
            value.position = MediaTime(qint64(seconds * 1e6));
            value.completed = completed;
        });
    }

    // The view reports sent so far, once there are at least `expected`:
    // (completed, seconds) each, sorted (they may travel on several
    // connections).
    QList<std::pair<bool, double>> reports(qsizetype expected = 0)
    {
        qvtest::eventually([&] { return sent(spWatch).size() >= expected; }, 2000);
        QList<std::pair<bool, double>> found;
        for (const FixtureServer::Request &request : sent(spWatch)) {
            const QJsonObject variables = request.json().value(u"variables").toObject();
            found.append({variables.value(u"completed").toBool(), variables.value(u"seconds").toDouble()});
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    SpFakeFeed feed;
    qvtest::FakeEngines engines;
    qvtest::ManualLiveClock clock;
    ScreenAwake awake{[](bool) -> QCoro::Task<> { co_return; }};
    QStringList messages;
};

} // namespace sptest
