/*
 * Supplies the backend state, the sample rounds and the test class that the brain-break controller
 * tests build on. The constructor registers answers for the state and the finish call, while a
 * test registers its own answer for the start. Times in the state are counted from the fake
 * clock's start, so moving the clock by hand carries a test into or past the blackout.
 */
#pragma once

// A loopback backend answering brain break's three operations, the data
// providers and a router over it, a clock moved by hand and the keep-awake
// holders: what the hub's and the play screen's controllers are tested with.
#include "../live_test/manual_live_clock.h"
#include "../session/session_test_support.h"
#include "api/graphql_client.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/games/brain_break_controller.h"
#include "player/screen_awake.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_controller.h"
#include "session/session_store.h"

#include "eventually.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace bbtest {

using namespace qv;
using namespace Qt::StringLiterals;

inline const QString bbMyBreak = u"Quorvel_tutorMyBrainBreak"_s;
inline const QString bbStart = u"Quorvel_tutorStartBrainBreak"_s;
inline const QString bbFinish = u"Quorvel_tutorFinishBrainBreak"_s;

inline QString bbMoment(qint64 secondsFromStart)
{
    // ISODate writes whole seconds only, so offsets are given in seconds.
    return qvtest::fakeDateStart().addSecs(secondsFromStart).toString(Qt::ISODate);
}

// Brain break as the backend writes it, with a blackout from `closedFrom`
// seconds after the fake clock's start, lasting an hour.
inline QJsonObject bbState(qint64 playsLeft, qint64 closedFrom = 3600)
{
    // With the default of 3600 the blackout runs from 3600 to 7200 seconds. SCHULTE has a best
    // score, BREATHING is listed without one, and other games are missing on purpose. Two sets
    // belong to MEMORY_MATCH, one with a right-to-left name, and the third belongs to another game
    // to show that sets are filtered.
    return {{u"on"_s, true}, {u"dailyLimit"_s, 5}, {u"playsLeft"_s, playsLeft},
        {u"blackouts"_s,
            QJsonArray{QJsonObject{{u"start"_s, bbMoment(closedFrom)},
                {u"end"_s, bbMoment(closedFrom + 3600)}, {u"why"_s, u"class hours"_s}}}},
        {u"games"_s,
            QJsonArray{QJsonObject{{u"game"_s, u"SCHULTE"_s}, {u"best"_s, 640}},
                QJsonObject{{u"game"_s, u"BREATHING"_s}}}},
        {u"sets"_s,
            QJsonArray{QJsonObject{
                           {u"id"_s, u"set-f"_s}, {u"name"_s, u"Formulas"_s}, {u"game"_s, u"MEMORY_MATCH"_s}},
                QJsonObject{
                    {u"id"_s, u"set-u"_s}, {u"name"_s, u"اردو کے الفاظ"_s}, {u"game"_s, u"MEMORY_MATCH"_s}},
                QJsonObject{{u"id"_s, u"set-o"_s}, {u"name"_s, u"Odd"_s}, {u"game"_s, u"ODD_ONE_OUT"_s}}}}};
}

// The layout is passed as a string of JSON text, not as a nested object. An empty play id with
// `scored` true gives the round that a start must refuse.
inline QJsonObject bbRound(
    const QString &playId, const QString &game, bool scored, const QString &layout = u"{}"_s)
{
    return {{u"playId"_s, playId}, {u"game"_s, game}, {u"level"_s, u"EASY"_s}, {u"seconds"_s, 60},
        {u"seed"_s, 5}, {u"scored"_s, scored}, {u"round"_s, layout}};
}

class BrainBreakControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // These are defaults: a test wanting another state replaces the answer before it calls hub().
    BrainBreakControllersTest()
    {
        answer(bbMyBreak, bbState(3));
        answer(bbFinish,
            QJsonObject{{u"playId"_s, u"p1"_s}, {u"score"_s, 700}, {u"valid"_s, true}, {u"best"_s, 700},
                {u"newBest"_s, true}, {u"completed"_s, true}});
    }

    // The hub once the state has loaded.
    std::unique_ptr<BrainBreakController> hub()
    {
        auto made = std::make_unique<BrainBreakController>();
        made->use({.data = &data, .router = &router});
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns the controller. A state that never loads is recorded as a failure and the test
        // goes on.
        EXPECT_TRUE(qvtest::eventually([&] { return !data.brainBreak().loading(); }));
        return made;
    }

    // A field never asked for counts as 0, which lets a test show that nothing was sent.
    int bbAsked(const QString &field) const { return asked.value(field); }

    // Members are built from those above them, so keep the order: the api from config and network,
    // the session store from the store, the router from the sessions.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    // No server of the test listens at this address, so requests through `unreachable` fail to
    // connect. The data providers keep using the working api even when a play screen is offline.
    AppConfig nowhere{u"http://127.0.0.1:1"_s};
    std::shared_ptr<StudyApi> unreachable = StudyApi::create(GraphqlClient(nowhere, network));
    DataProviders data{[this] { return api; }};
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, &sessionStore, &store, notices};
    Router router{sessions, u"/brain-break"_s};
    qvtest::ManualLiveClock clock;
    // The function that would reach the platform does nothing; tests look only at whether the
    // display is held.
    ScreenAwake awake{[](bool) -> QCoro::Task<> { co_return; }};
};

inline QStringList bbEnabled(const QList<BrainBreakGameItem> &tiles)
{
    // Keeps the order of the tiles, so a comparison also checks how the hub arranges them.
    QStringList games;
    for (const BrainBreakGameItem &tile : tiles) {
        if (tile.enabled)
            games.append(tile.game);
    }
    return games;
}

} // namespace bbtest
