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

// Holds its reads back until `release`, like a keyring still locking up;
// refuses writes when told.
class HeldStore : public QObject, public KeyValueStore
{
    Q_OBJECT

public:
    void release()
    {
        held = false;
        Q_EMIT released();
    }

    QMap<QString, QString> values;
    bool held = false;
    bool refuses = false;

Q_SIGNALS:
    void released();

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        while (held)
            co_await qCoro(this, &HeldStore::released);
        const auto found = values.constFind(key);
        co_return found == values.constEnd() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override
    {
        if (refuses)
            throw StoreWriteException(u"the store is full"_s);
        values.insert(key, value.value_or(QString()));
        co_return;
    }
};

TEST(LiveTestMuted, OnlyAStoredOnMutesOnceRead)
{
    const struct
    {
        std::optional<QString> stored;
        bool muted;
    } cases[]
        = {{std::nullopt, false}, {u"off"_s, false}, {u"On"_s, false}, {u"yes"_s, false}, {u"on"_s, true}};
    for (const auto &c : cases) {
        HeldStore store;
        if (c.stored)
            store.values.insert(StoreKeys::liveTestMuted(), *c.stored);
        store.held = true;
        LiveTestMuted muted(store, [] {});
        EXPECT_FALSE(muted.muted()) << "before the read";
        QSignalSpy changed(&muted, &LiveTestMuted::changed);
        store.release();
        if (c.muted)
            changed.wait();
        QCoreApplication::processEvents();
        EXPECT_EQ(muted.muted(), c.muted) << c.stored.value_or(u"(none)"_s).toStdString();
    }
}

TEST(LiveTestMuted, TurningOnSilencesAndStores)
{
    HeldStore store;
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
    HeldStore store;
    store.values.insert(StoreKeys::liveTestMuted(), u"on"_s);
    store.held = true;
    LiveTestMuted muted(store, [] {});

    store.refuses = true;
    muted.flip();
    EXPECT_TRUE(muted.muted());
    muted.flip();
    store.release();
    QCoreApplication::processEvents();
    EXPECT_FALSE(muted.muted()) << "the stored on came too late";
}

} // namespace

#include "live_test_muted_test.moc"
