/*
 * Checks how the mute choice is read from a key-value store and written back to it, using a fake
 * store that can hold reads back. A test fills the store, sets `held`, builds LiveTestMuted over
 * it and then looks at the value before and after release(). Events must be processed after
 * release() so that the delayed read can reach the object.
 */
#include "held_key_value_store.h"
#include "live_test/live_test_muted.h"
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

TEST(LiveTestMuted, OnlyAStoredOnMutesOnceRead)
{
    const struct
    {
        // nullopt leaves the key out of the store. The match is exact, so "On" and "yes" both
        // count as not muted.
        std::optional<QString> stored;
        bool muted;
    } cases[]
        = {{std::nullopt, false}, {u"off"_s, false}, {u"On"_s, false}, {u"yes"_s, false}, {u"on"_s, true}};
    for (const auto &c : cases) {
        qvtest::HeldKeyValueStore store;
        if (c.stored)
            store.values.insert(StoreKeys::liveTestMuted(), *c.stored);
        store.held = true;
        LiveTestMuted muted(store, [] {});
        EXPECT_FALSE(muted.muted()) << "before the read";
        QSignalSpy changed(&muted, &LiveTestMuted::changed);
        store.release();
        // The other cases end where they began, at false, so waiting there for a change could run
        // into the spy's timeout.
        if (c.muted)
            changed.wait();
        QCoreApplication::processEvents();
        EXPECT_EQ(muted.muted(), c.muted) << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

TEST(LiveTestMuted, TurningOnSilencesAndStores)
{
    qvtest::HeldKeyValueStore store;
    int silenced = 0;
    LiveTestMuted muted(store, [&silenced] { ++silenced; });

    muted.flip();
    EXPECT_TRUE(muted.muted());
    EXPECT_EQ(silenced, 1);
    EXPECT_EQ(store.values.value(StoreKeys::liveTestMuted()), u"on"_s);

    muted.flip();
    EXPECT_FALSE(muted.muted());
    EXPECT_EQ(silenced, 1) << "turning sounds on plays nothing again";
    EXPECT_EQ(store.values.value(StoreKeys::liveTestMuted()), u"off"_s);
}

TEST(LiveTestMuted, AChoiceBeforeTheReadWinsAndARefusedWriteKeepsIt)
{
    qvtest::HeldKeyValueStore store;
    store.values.insert(StoreKeys::liveTestMuted(), u"on"_s);
    store.held = true;
    LiveTestMuted muted(store, [] {});

    store.refuses = true;
    muted.flip();
    EXPECT_TRUE(muted.muted());
    // The second flip lands on false, the same value as before the read. The stored "on" must lose
    // because a choice was made, not because the value differs.
    muted.flip();
    store.release();
    QCoreApplication::processEvents();
    EXPECT_FALSE(muted.muted()) << "the stored on came too late";
}

} // namespace
