// A key the store could not read is never overwritten until a read of it
// succeeds: a keyring that is busy at log-in costs the run its stored values,
// never the values themselves.
#include "await_task.h"
#include "session/device_identity.h"
#include "session/session_controller.h"
#include "session/session_store.h"
#include "session/store_keys.h"
#include "session_test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;

namespace {

const QString kStoredId = QStringLiteral("0123456789abcdef0123456789abcdef");

TEST(UnreadKeys, AreNotWrittenUntilAReadSucceeds)
{
    const QString key = QStringLiteral("qv.student.locale");
    qvtest::FailingStore store({{key, QStringLiteral("hi")}});
    store.failWrites = false;

    // Never read: written as usual.
    awaitTask(store.write(QStringLiteral("lesson.autoplay"), QStringLiteral("off")));

    store.unreadable = {key};
    EXPECT_EQ(awaitTask(store.read(key)), std::nullopt);
    EXPECT_THROW(awaitTask(store.write(key, QStringLiteral("en"))), StoreUnreadKeyException);
    EXPECT_THROW(awaitTask(store.write(key, std::nullopt)), StoreUnreadKeyException);
    EXPECT_EQ(store.values().value(key), QStringLiteral("hi"));
    EXPECT_EQ(store.writeCount(), 1);

    // Once the storage answers again, the key is the caller's to write.
    store.unreadable.clear();
    EXPECT_EQ(awaitTask(store.read(key)), QStringLiteral("hi"));
    awaitTask(store.write(key, QStringLiteral("en")));
    EXPECT_EQ(store.values().value(key), QStringLiteral("en"));
}

TEST(UnreadKeys, ASignInListThatCouldNotBeReadOutlivesTheRun)
{
    const SignIn a = qvtest::signIn(QStringLiteral("A"), QStringLiteral("ta"));
    const SignIn b = qvtest::signIn(QStringLiteral("B"), QStringLiteral("tb"));
    const QString storedList = QString::fromUtf8(SessionStore::encode({a, b}));
    qvtest::FailingStore store(
        {{StoreKeys::signIns(), storedList}, {StoreKeys::active(), QStringLiteral("B")}});
    store.failWrites = false;
    store.unreadable = {StoreKeys::signIns()};

    // The run starts signed out, as with nothing stored.
    SessionStore sessionStore(store);
    const Sessions loaded = awaitTask(sessionStore.load());
    EXPECT_TRUE(loaded.signIns.isEmpty());

    // Signing in again works for the run, but the stored list stays whole.
    SignedOutNotices notices;
    SessionController controller(loaded, &sessionStore, &store, notices);
    const SignIn c = qvtest::signIn(QStringLiteral("C"), QStringLiteral("tc"));
    EXPECT_THROW(awaitTask(controller.add(c)), StoreUnreadKeyException);
    EXPECT_EQ(controller.active()->coachingCode, QStringLiteral("C"));
    EXPECT_THROW(awaitTask(controller.signOut(QStringLiteral("C"))), StoreUnreadKeyException);
    EXPECT_EQ(store.values().value(StoreKeys::signIns()), storedList);
    EXPECT_EQ(store.values().value(StoreKeys::active()), QStringLiteral("B"));

    // The next run, with the keyring answering, has both sign-ins back.
    store.unreadable.clear();
    EXPECT_EQ(awaitTask(SessionStore(store).load()).signIns, (QList<SignIn>{a, b}));
}

TEST(UnreadKeys, ADeviceIdThatCouldNotBeReadIsNotReplaced)
{
    qvtest::FailingStore store({{StoreKeys::deviceId(), kStoredId}});
    store.failWrites = false;
    store.unreadable = {StoreKeys::deviceId()};
    DeviceIdentity identity(store);

    EXPECT_THROW(awaitTask(identity.deviceId()), StoreUnreadKeyException);
    EXPECT_THROW(awaitTask(identity.thisDevice()), StoreUnreadKeyException);
    EXPECT_EQ(store.values().value(StoreKeys::deviceId()), kStoredId);
    EXPECT_EQ(store.writeCount(), 0);

    // Not a failure for the run: the next call reads again and finds it.
    store.unreadable.clear();
    EXPECT_EQ(awaitTask(identity.deviceId()), kStoredId);
    EXPECT_EQ(awaitTask(identity.thisDevice()).deviceId, kStoredId);
    EXPECT_EQ(store.writeCount(), 0);
}

} // namespace
