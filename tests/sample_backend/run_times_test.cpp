/*
 * Runs withRunTimes on JSON texts that begin with @now or @day and compares the results with
 * moments worked out from one fixed start, then checks that malformed ones throw.
 */
#include "run/run_times.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv::sample;

namespace {

const QDateTime kStart(QDate(2026, 12, 31), QTime(23, 10), Qt::UTC);

struct RunTimeCase
{
    const char *written;
    QString expected;
};

TEST(RunTimes, MakesRelativeMomentsAbsoluteAndLeavesOtherTextsAlone)
{
    // @day counts from the local date, which is already 1 January 2027 where clocks run 50 minutes
    // or more ahead of UTC, so the expected days are derived, not written out.
    const QDate startDay = kStart.toLocalTime().date();
    const RunTimeCase cases[] = {
        {"@now", QStringLiteral("2026-12-31T23:10:00Z")},
        {"@now+5m", QStringLiteral("2026-12-31T23:15:00Z")},
        {"@now-2d+3h", QStringLiteral("2026-12-30T02:10:00Z")},
        {"@day", startDay.toString(Qt::ISODate)},
        {"@day+1", startDay.addDays(1).toString(Qt::ISODate)},
        {"@day-3 18:30", isoMoment(QDateTime(startDay.addDays(-3), QTime(18, 30)))},
        {"@Rohan, see the notes", QStringLiteral("@Rohan, see the notes")},
        {"Due @noon", QStringLiteral("Due @noon")},
    };
    for (const RunTimeCase &c : cases) {
        // Wrapping the text in an array inside an object also shows that nested values are
        // reached.
        const QJsonObject written{{QStringLiteral("at"), QJsonArray{QString::fromUtf8(c.written)}}};
        EXPECT_EQ(withRunTimes(written, kStart).toObject().value(QStringLiteral("at")).toArray().first(),
            QJsonValue(c.expected))
            << c.written;
    }
}

TEST(RunTimes, RefusesARelativeMomentItCannotRead)
{
    // @nowish must throw, although the unknown word @Rohan above passes through unchanged.
    for (const char *written : {"@now+5 minutes", "@day+1 25:00", "@nowish", "@day+1 9:30"})
        EXPECT_THROW(withRunTimes(QJsonValue(QString::fromUtf8(written)), kStart), std::runtime_error)
            << written;
}

} // namespace
