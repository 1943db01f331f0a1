#include "await_task.h"
#include "session/secure_key_value_store.h"

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;

namespace {

// Where no Secret Service answers there is no fall-back to a plain file:
// reads count as missing and writes fail.
TEST(SecureStoreWithoutService, ReadsNothingAndRefusesWrites)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qv-test-bus");
    SecureKeyValueStore store(QStringLiteral("Lumenpad test absent"));
    EXPECT_EQ(awaitTask(store.read(QStringLiteral("qv.student.locale"))), std::nullopt);
    EXPECT_THROW(awaitTask(store.write(QStringLiteral("qv.student.locale"), QStringLiteral("hi"))),
        StoreWriteException);
    EXPECT_THROW(
        awaitTask(store.write(QStringLiteral("qv.student.locale"), std::nullopt)), StoreWriteException);
}

} // namespace
