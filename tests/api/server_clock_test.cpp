/*
 * Checks how a clock learns its distance from the server out of HTTP Date headers: each readable
 * header sets the offset from the local time passed with it, and `now` adds that offset to a local
 * time.
 */
#include "api/server_clock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;

TEST(ServerClock, ReadsTheThreeHttpDateForms)
{
    // The local clock reads :40 and the headers say :37, so the offset, server minus local, is -3
    // seconds.
    const QDateTime local(QDate(1994, 11, 6), QTime(8, 49, 40), QTimeZone::utc());
    const QList<QByteArray> forms{
        "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"};
    for (const QByteArray &form : forms) {
        SCOPED_TRACE(form.constData());
        ServerClock clock;
        clock.noteDateHeader(form, local);
        EXPECT_EQ(clock.offset(), -3s);
        EXPECT_EQ(clock.now(local), local.addSecs(-3));
    }
}

TEST(ServerClock, KeepsTheOffsetWhenTheHeaderIsMissingOrUnreadable)
{
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 0, 0), QTimeZone::utc());
    ServerClock clock;
    clock.noteDateHeader("Fri, 01 Mar 2024 10:00:05 GMT", local);
    ASSERT_EQ(clock.offset(), 5s);
    // Covers an empty value, a missing zone, a day, month and hour that do not exist, and bare
    // seconds. None of them may disturb the 5 seconds learned above.
    const QList<QByteArray> bad{"", "Fri, 01 Mar 2024 10:00:05", "Fri, 31 Feb 2024 10:00:05 GMT",
        "Fri, 01 Foo 2024 10:00:05 GMT", "1709287205", "Fri, 01 Mar 2024 25:00:05 GMT"};
    for (const QByteArray &value : bad) {
        SCOPED_TRACE(value.constData());
        clock.noteDateHeader(value, local);
        EXPECT_EQ(clock.offset(), 5s);
    }
}

TEST(ServerClock, TwoDigitYearsAreIn1900s)
{
    const auto parsed = ServerClock::parseHttpDate("Monday, 01-Jan-24 00:00:00 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->date().year(), 1924);
}
