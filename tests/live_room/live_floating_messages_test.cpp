/*
 * Checks a stored choice that is read after its object is made: it is off until the read ends, and
 * a choice made meanwhile wins. Holding the store keeps that read pending, so the tests can look
 * at the time before `release`.
 */
#include "features/live_room/live_floating_messages.h"
#include "held_key_value_store.h"
#include "session/store_keys.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

TEST(LiveFloatingMessages, OnlyAStoredOnTurnsItOnOnceRead)
{
    // Only the exact lower-case "on" counts; "ON" and a missing value leave it off.
    const struct
    {
        std::optional<QString> stored;
        bool on;
    } cases[] = {{std::nullopt, false}, {u"off"_s, false}, {u"ON"_s, false}, {u"on"_s, true}};
    for (const auto &c : cases) {
        qvtest::HeldKeyValueStore store;
        if (c.stored)
            store.values.insert(StoreKeys::liveFloatingMessages(), *c.stored);
        // Must be set before the object is made, or the value could be read before the first
        // check.
        store.held = true;
        LiveFloatingMessages choice(store);
        EXPECT_FALSE(choice.on()) << "before the read";
        QSignalSpy changed(&choice, &LiveFloatingMessages::changed);
        store.release();
        // Only a stored "on" changes anything; waiting for the signal in the other cases would
        // just run into the timeout.
        if (c.on)
            changed.wait();
        QCoreApplication::processEvents();
        EXPECT_EQ(choice.on(), c.on) << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

TEST(LiveFloatingMessages, SettingWritesOnOrOffAndWinsOverALateRead)
{
    qvtest::HeldKeyValueStore store;
    store.values.insert(StoreKeys::liveFloatingMessages(), u"on"_s);
    store.held = true;
    LiveFloatingMessages choice(store);

    choice.choose(true);
    EXPECT_TRUE(choice.on());
    EXPECT_EQ(store.values.value(StoreKeys::liveFloatingMessages()), u"on"_s);
    choice.choose(false);
    EXPECT_FALSE(choice.on());
    EXPECT_EQ(store.values.value(StoreKeys::liveFloatingMessages()), u"off"_s);

    // The pending read ends only now, after both choices.
    store.release();
    QCoreApplication::processEvents();
    EXPECT_FALSE(choice.on()) << "the stored on came too late";

    store.refuses = true;
    choice.choose(true);
    EXPECT_TRUE(choice.on()) << "a refused write keeps the choice for this run";
}

} // namespace
