// Hostile numbers in answers: records that cannot hold them fail, and the
// values derived from records neither wrap nor leave their range.
#include "api/attendance_models.h"
#include "api/inbox_models.h"
#include "api/model_reading.h"
#include "api/store_models.h"
#include "api/streak_models.h"
#include "json_literal.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace qv;

namespace {

// The ends of the 64-bit range, about 9.22e18 either way. Sums and differences in the second test
// are pushed to or past them.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

} // namespace

// Each record holds one number outside 64 bits; 9.3e18 is only just too large. In the goal choices
// the valid 15 does not save the record.
TEST(RecordRanges, NumbersOutsideTheirRangeFailTheRecord)
{
    // The readings are stored as functions so that each runs inside EXPECT_THROW, and the name
    // tells which one did not throw.
    const QList<QPair<const char *, std::function<void()>>> cases{
        {"streak goal choice",
            [] { MyStreak::fromJson(qvtest::jsonObject(R"({"goalChoices":[15,1e308]})")); }},
        {"streak current", [] { MyStreak::fromJson(qvtest::jsonObject(R"({"current":1e308})")); }},
        {"exam days left", [] { MyExam::fromJson(qvtest::jsonObject(R"({"id":"e1","daysLeft":-1e19})")); }},
        {"inbox unread", [] { MyInbox::fromJson(qvtest::jsonObject(R"({"items":[],"unread":1e20})")); }},
        {"attendance classes",
            [] { AttendanceSummary::fromJson(qvtest::jsonObject(R"({"classes":9.3e18})")); }},
    };
    for (const auto &[name, reading] : cases)
        EXPECT_THROW(reading(), ModelReadException) << name;
}

TEST(RecordRanges, DerivedValuesStayInTheirRange)
{
    // Adds up the batches with `total`, so the checks below see the summed values and not those of
    // a single batch.
    const auto attendance
        = [](const char *json) { return MyAttendance::fromJson(qvtest::jsonObject(json)).total(); };
    // Sums stop at the end of the range; a count below 0 adds nothing.
    const AttendanceSummary huge
        = attendance(R"({"batches":[{"classes":9e18,"present":9e18},{"classes":9e18,"present":9e18}]})");
    // 9e18 twice is 1.8e19, which a qint64 cannot hold, so both sums stop at kMax. The percentage
    // must still be 100, although kMax times 100 would not fit either.
    EXPECT_EQ(huge.classes, kMax);
    EXPECT_EQ(huge.present, kMax);
    EXPECT_EQ(huge.percent, 100);
    // 50 present and 50 late against one class would be far over 100 percent, so the result is
    // capped.
    EXPECT_EQ(attendance(R"({"batches":[{"classes":1,"present":50,"late":50}]})").percent, 100);
    const AttendanceSummary negative
        = attendance(R"({"batches":[{"classes":4,"present":-9e18,"absent":-3},{"classes":-2,"present":1}]})");
    // The -2 classes count as 0, which leaves 4. The -9e18 present counts as 0 too, which leaves
    // 1, and 1 of 4 is 25 percent.
    EXPECT_EQ(negative.classes, 4);
    EXPECT_EQ(negative.present, 1);
    EXPECT_EQ(negative.absent, 0);
    EXPECT_EQ(negative.percent, 25);

    const auto percentOff
        = [](const char *json) { return StoreCourse::fromJson(qvtest::jsonObject(json)).percentOff(); };
    // A price below zero would give more than 100 percent off, so the result stops at 100.
    EXPECT_EQ(percentOff(R"({"id":"c","price":-1e10,"mrp":100})"), 100);
    // An unreadable price reads as 0 by its rule: the whole list price is off.
    EXPECT_EQ(percentOff(R"({"id":"c","price":"NaN","mrp":500})"), 100);
    EXPECT_EQ(percentOff(R"({"id":"c","price":"1e400","mrp":500})"), 100);
    // Here the list price is the unreadable one. With nothing to compare the price against, there
    // is no percentage.
    EXPECT_EQ(percentOff(R"({"id":"c","price":100,"mrp":"1e400"})"), std::nullopt);

    const MyStreak streak = MyStreak::fromJson(
        qvtest::jsonObject(R"({"current":9223372036854775807,"goalMinutes":30,"today":"2025-03-01"})"),
        QDate(2025, 3, 1));
    // The streak is already at the largest value, so counting one more day must not wrap to a
    // negative number.
    EXPECT_EQ(streak.shown(QStringLiteral("2025-03-01"), 3600).current, kMax);

    MyExam exam = MyExam::fromJson(qvtest::jsonObject(
        R"({"id":"e1","date":"2025-03-11","startedOn":"2025-03-01","daysLeft":-9223372036854775808})"));
    // The exam spans ten days, and ten minus kMin does not fit 64 bits. Progress still has to end
    // at 1, and at 0 for the opposite extreme.
    EXPECT_EQ(exam.daysLeft, kMin);
    EXPECT_DOUBLE_EQ(exam.progress(), 1.0);
    exam.daysLeft = kMax;
    EXPECT_DOUBLE_EQ(exam.progress(), 0.0);

    const auto unreadUpdates
        = [](const char *json) { return MyInbox::fromJson(qvtest::jsonObject(json)).unreadUpdates(); };
    // 3e9 is more than a 32-bit int can hold, so the count has to stay 64 bits wide.
    EXPECT_EQ(unreadUpdates(R"({"items":[],"unread":3e9})"), 3'000'000'000LL);
    const char *withReply
        = R"({"items":[{"id":"1","kind":"COMMENT_REPLY","title":"t"}],"unread":-9223372036854775808})";
    // Taking even one reply away from the smallest value would wrap to a huge positive count; the
    // result stops at 0.
    EXPECT_EQ(unreadUpdates(withReply), 0);
}
