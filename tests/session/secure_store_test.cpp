// Runs against a real Secret Service: CTest starts this binary inside a
// private D-Bus session with an unlocked gnome-keyring (with_private_bus.sh).
#include "await_task.h"
#include "session/secure_key_value_store.h"
#include "session/session_store.h"
#include "session_test_support.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;

namespace {

class SecureStoreTest : public ::testing::Test
{
protected:
    // A service of its own per test, so runs never see each other's items.
    SecureKeyValueStore store{QStringLiteral("Lumenpad test ") + QUuid::createUuid().toString()};
};

TEST_F(SecureStoreTest, WritesReadsAndDeletes)
{
    const QString key = QStringLiteral("qv.student.locale");
    EXPECT_EQ(awaitTask(store.read(key)), std::nullopt);
    awaitTask(store.write(key, QStringLiteral("hi")));
    EXPECT_EQ(awaitTask(store.read(key)), QStringLiteral("hi"));
    awaitTask(store.write(key, QStringLiteral("हिन्दी \"quoted\"")));
    EXPECT_EQ(awaitTask(store.read(key)), QStringLiteral("हिन्दी \"quoted\""));
    awaitTask(store.write(key, std::nullopt));
    EXPECT_EQ(awaitTask(store.read(key)), std::nullopt);
    // Deleting what is not there is no failure.
    EXPECT_NO_THROW(awaitTask(store.write(key, std::nullopt)));
}

TEST_F(SecureStoreTest, RoundTripsASignIn)
{
    SessionStore sessions(store);
    SignIn signIn = qvtest::signIn(QStringLiteral("ABC123"),
        qvtest::jwt({{QStringLiteral("did"), QStringLiteral("d")}}), "2099-06-01T10:00:00.123456Z");
    signIn.coachingName = QStringLiteral("Bright Minds");
    awaitTask(sessions.save(Sessions{{signIn}, QStringLiteral("ABC123")}));

    SecureKeyValueStore reopened(store);
    const Sessions loaded = awaitTask(SessionStore(reopened).load());
    ASSERT_EQ(loaded.signIns.size(), 1);
    EXPECT_EQ(loaded.signIns.first(), signIn);
    EXPECT_EQ(loaded.activeCode, QStringLiteral("ABC123"));
}

} // namespace
