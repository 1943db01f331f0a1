/*
 * Pins down how moments and sign-in records turn into text and back. The first tests read and
 * write ISO 8601 text, including the ends of what a moment can hold; the record tests build on
 * that, as the expiry of a sign-in is stored in the same form. The last ones cover the small
 * decisions made on records: which label to show, whether a sign-in is still live, and which one
 * is active. The tests share no state and need no store or event loop.
 */
#include "json_literal.h"
#include "session/session_store.h"
#include "session/sign_in.h"
#include "session_test_support.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::at;

namespace {

// Most rows spell the same moment in another way, so they share one expected value. For instance
// 15:30 at +05:30 and 09:00 at -01 are both 10:00 UTC.
TEST(IsoMoment, ReadsTheFormsOfIso8601)
{
    using namespace std::chrono;
    const Moment base = Moment(sys_days(2025y / 3 / 1) + 10h);
    // An empty expected value means the text must be refused, as with 30 February, hour 25 or text
    // after the zone. A seventh digit of the fraction is cut off: ,1234567 gives 123456
    // microseconds.
    struct Case
    {
        const char *text;
        std::optional<Moment> expected;
    } cases[] = {
        {"2025-03-01T10:00:00Z", base},
        {"2025-03-01T10:00:00.000Z", base},
        {"2025-03-01 10:00Z", base},
        {"20250301T100000z", base},
        {"2025-03-01T15:30:00+05:30", base},
        {"2025-03-01T15:30:00+0530", base},
        {"2025-03-01T09:00:00-01", base},
        {"2025-03-01T10:00:00.123456Z", base + 123456us},
        {"2025-03-01T10:00:00,1234567Z", base + 123456us},
        {"2025-03-01T10:00:00.5Z", base + 500ms},
        {"2025-02-30T10:00:00Z", std::nullopt},
        {"2025-03-01T25:00:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
        {"2025-03-01T10:00:00Zjunk", std::nullopt},
        // Past the ends of the range the end on that side, whatever the fraction.
        {"-300000-01-01T00:00:00Z", Moment::min()},
        {"-300000-01-01T00:00:00.5Z", Moment::min()},
        {"300000-01-01T00:00:00Z", Moment::max()},
        {"+300000-01-01T00:00:00.5Z", Moment::max()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseIsoMoment(QString::fromLatin1(c.text)), c.expected) << c.text;

    // Without a zone the text is local time.
    const QDateTime local(QDate(2025, 3, 1), QTime(10, 0), Qt::LocalTime);
    // The expected value comes from Qt's local time as well, so the check holds in whichever zone
    // the machine runs.
    EXPECT_EQ(parseIsoMoment(QStringLiteral("2025-03-01T10:00:00")), momentOf(local));
}

// The fraction has three digits, or six when milliseconds cannot hold it: .12 becomes .120, while
// 7 microseconds become .000007.
TEST(IsoMoment, WritesUtcWithMillisecondsAndMicrosecondsWhenPresent)
{
    using namespace std::chrono;
    EXPECT_EQ(formatIsoMoment(at("2025-03-01T15:30:00+05:30")), QStringLiteral("2025-03-01T10:00:00.000Z"));
    EXPECT_EQ(formatIsoMoment(at("2025-03-01T10:00:00.12Z")), QStringLiteral("2025-03-01T10:00:00.120Z"));
    EXPECT_EQ(
        formatIsoMoment(at("2025-03-01T10:00:00.000007Z")), QStringLiteral("2025-03-01T10:00:00.000007Z"));
    // Before 1970 and at the ends of the range, the fraction still counts up
    // from the whole second before.
    EXPECT_EQ(formatIsoMoment(Moment(-1us)), QStringLiteral("1969-12-31T23:59:59.999999Z"));
    EXPECT_EQ(formatIsoMoment(at("-0044-03-15T12:00:00Z")), QStringLiteral("-0044-03-15T12:00:00.000Z"));
    // A moment is a signed count of microseconds. The lowest, -9223372036854775808, is second
    // -9223372036855 plus 224192 microseconds, hence the ending .224192. Cutting toward zero would
    // give a negative fraction.
    EXPECT_EQ(formatIsoMoment(Moment::min()), QStringLiteral("-290309-12-21T19:59:05.224192Z"));
    EXPECT_EQ(formatIsoMoment(Moment::max()), QStringLiteral("294247-01-10T04:00:54.775807Z"));
}

// For Moment::min() the second written out starts before the lowest moment itself. Reading it back
// by turning that second into microseconds first would overflow; only second and fraction together
// fit.
TEST(IsoMoment, EveryMomentReadsBackAsWritten)
{
    using namespace std::chrono;
    // At the ends of the range a moment's whole second lies beyond what a
    // count of microseconds holds.
    const Moment moments[] = {
        Moment::min(),
        Moment::min() + 1us,
        Moment::min() + 224'192us,
        Moment::min() + 1s,
        Moment::max(),
        Moment::max() - 1us,
        Moment::max() - 775'807us,
        Moment(),
        Moment(-1us),
        Moment(-999'999us),
        Moment(-1s),
        Moment(sys_days(2025y / 3 / 1) + 10h + 123456us),
    };
    for (const Moment moment : moments) {
        const QString text = formatIsoMoment(moment);
        EXPECT_EQ(parseIsoMoment(text), moment) << text.toStdString();
    }
}

// The input has its keys in reverse, to show that the output order is fixed. QJsonObject sorts its
// keys, so the order can be checked only on the text. The expiry moves from +02:00 to UTC.
TEST(SignInRecord, ReadsAndWritesInTheStoredOrder)
{
    const SignIn read = SignIn::fromJson(qvtest::jsonObject(R"({"expiresAt":"2030-05-01T12:00:00.250+02:00",
        "token":"tok","phone":"+91 98","name":"Asha","studentId":"s1","coachingName":"Bright Minds",
        "coachingCode":"ABC123"})"));
    EXPECT_EQ(read.coachingCode, QStringLiteral("ABC123"));
    EXPECT_EQ(read.coachingName, QStringLiteral("Bright Minds"));
    EXPECT_EQ(read.expiresAt, at("2030-05-01T10:00:00.250Z"));

    EXPECT_EQ(read.toJsonText(),
        QByteArray(R"({"coachingCode":"ABC123","coachingName":"Bright Minds",)"
                   R"("studentId":"s1","name":"Asha","phone":"+91 98","token":"tok",)"
                   R"("expiresAt":"2030-05-01T10:00:00.250Z"})"));
    const SignIn back = SignIn::fromJson(QJsonDocument::fromJson(read.toJsonText()).object());
    EXPECT_EQ(back, read);

    // Optional fields may be left out: the coaching name is then absent and is written as null,
    // while name and phone become empty strings.
    const SignIn sparse = SignIn::fromJson(qvtest::jsonObject(
        R"({"coachingCode":"X1","studentId":"s","token":"t","expiresAt":"2030-01-01T00:00:00Z"})"));
    EXPECT_EQ(sparse.coachingName, std::nullopt);
    EXPECT_EQ(sparse.name, QString());
    EXPECT_EQ(sparse.phone, QString());
    EXPECT_TRUE(sparse.toJsonText().contains(R"("coachingName":null)"));
}

// The first three expiries lie outside the range and are already held at its ends when the record
// is made. What must survive the trip is that held value, not the year in the text.
TEST(SignInRecord, ReadsBackWhatItWroteEvenAtTheEndsOfTime)
{
    for (const char *expiresAt : {"-300000-01-01T00:00:00Z", "-292277-01-01T00:00:00.5Z",
             "300000-01-01T00:00:00.25Z", "0001-01-01T00:00:00.000001Z"}) {
        const SignIn read = qvtest::signIn(QStringLiteral("X"), QStringLiteral("t"), expiresAt);
        const SignIn back = SignIn::fromJson(QJsonDocument::fromJson(read.toJsonText()).object());
        EXPECT_EQ(back, read) << expiresAt;
    }
}

// Optional does not mean loosely typed: a numeric name or an array as coaching name spoils the
// whole record, just as a missing code, token or expiry does. An expiry given as a number is
// refused too, not read as a timestamp.
TEST(SignInRecord, RejectsMissingOrWronglyTypedFields)
{
    const char *broken[] = {
        R"({"studentId":"s","token":"t","expiresAt":"2030-01-01T00:00:00Z"})",
        R"({"coachingCode":"X","studentId":"s","expiresAt":"2030-01-01T00:00:00Z"})",
        R"({"coachingCode":"X","studentId":"s","token":"t"})",
        R"({"coachingCode":"X","studentId":"s","token":"t","expiresAt":"soon"})",
        R"({"coachingCode":"X","studentId":"s","token":"t","expiresAt":1700000000})",
        R"({"coachingCode":"X","studentId":"s","token":"t","expiresAt":"2030-01-01T00:00:00Z","name":5})",
        R"({"coachingCode":"X","studentId":7,"token":"t","expiresAt":"2030-01-01T00:00:00Z"})",
        R"({"coachingCode":"X","studentId":"s","token":null,"expiresAt":"2030-01-01T00:00:00Z"})",
        R"({"coachingCode":"X","studentId":"s","token":"t","expiresAt":"2030-01-01T00:00:00Z","coachingName":[]})",
    };
    for (const char *json : broken)
        EXPECT_THROW(SignIn::fromJson(qvtest::jsonObject(json)), SignInFormatException) << json;
}

// An empty coaching name counts like an absent one, so the label falls back to the code and is not
// blank.
TEST(SignInRecord, LabelAndLiveness)
{
    SignIn signIn = qvtest::signIn(QStringLiteral("ABC"), QStringLiteral("t"), "2030-01-01T00:00:00Z");
    EXPECT_EQ(signIn.coachingLabel(), QStringLiteral("ABC"));
    signIn.coachingName = QString();
    EXPECT_EQ(signIn.coachingLabel(), QStringLiteral("ABC"));
    signIn.coachingName = QStringLiteral("Bright");
    EXPECT_EQ(signIn.coachingLabel(), QStringLiteral("Bright"));

    // The expiry itself is no longer live: one microsecond before it the sign-in counts, at the
    // exact moment it does not.
    EXPECT_TRUE(signIn.isLive(at("2029-12-31T23:59:59.999999Z")));
    EXPECT_FALSE(signIn.isLive(at("2030-01-01T00:00:00Z")));
}

// A code that matches no sign-in and no code at all both give the first sign-in. Only an empty
// list has no active one, so signed in and having an active sign-in go together.
TEST(SessionsRecord, ActiveFallsBackToTheFirst)
{
    const SignIn a = qvtest::signIn(QStringLiteral("A"));
    const SignIn b = qvtest::signIn(QStringLiteral("B"));
    EXPECT_EQ(Sessions{}.active(), std::nullopt);
    EXPECT_FALSE(Sessions{}.signedIn());
    EXPECT_EQ((Sessions{{a, b}, QStringLiteral("B")}.active()), b);
    EXPECT_EQ((Sessions{{a, b}, QStringLiteral("Z")}.active()), a);
    EXPECT_EQ((Sessions{{a, b}, std::nullopt}.active()), a);
    EXPECT_TRUE((Sessions{{a}, std::nullopt}.signedIn()));
}

} // namespace
