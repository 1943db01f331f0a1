/*
 * Checks how push targets, inbox items, banners, certificates and attendance are read from JSON,
 * and which GraphQL documents and variables the matching API calls send. The record tests call the
 * readers directly, with small inline objects or shared fixtures. The API tests first queue
 * answers on a test server, then await the calls and look up the recorded requests by index.
 * Answers are used up in the order they were queued, so the enqueue lines and the calls of a test
 * must stay in step.
 */
#include "api/attendance_models.h"
#include "api/certificate_models.h"
#include "api/inbox_models.h"
#include "api/model_reading.h"
#include "api/push_target.h"
#include "homeapi_support.h"

#include <QJsonArray>
#include <QTimeZone>

using namespace qv;
using namespace homeapi;
using namespace Qt::StringLiterals;

namespace {

// A null pointer becomes no value, while "" becomes a present but empty string. The table below
// needs both, because an empty id and an absent one must end the same way.
std::optional<QString> opt(const char *text)
{
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

TEST(PushTargetTest, NormalisesTypeAndDropsEmptyIds)
{
    struct Case
    {
        const char *type;
        const char *targetId;
        const char *url;
        PushActionType expected;
        std::optional<QString> expectedId;
        std::optional<QString> expectedUrl;
    };
    // Type names match whatever their case, outer spaces or underscore: " COURSE " is Course, and
    // both spellings of the video request agree. The id is not trimmed, so " c1 " keeps its
    // spaces, but an empty id or url becomes no value. An unknown type such as "test" falls back
    // to Home and still keeps its id.
    const Case cases[] = {
        {"course", "c1", nullptr, PushActionType::Course, u"c1"_s, {}},
        {"Course", "c1", nullptr, PushActionType::Course, u"c1"_s, {}},
        {" COURSE ", " c1 ", nullptr, PushActionType::Course, u" c1 "_s, {}},
        {"videoRequest", nullptr, nullptr, PushActionType::VideoRequest, {}, {}},
        {"VIDEO_REQUEST", "", "", PushActionType::VideoRequest, {}, {}},
        {"liveTest", "t1", nullptr, PushActionType::LiveTest, u"t1"_s, {}},
        {"link", nullptr, "https://a.example/x", PushActionType::Link, {}, u"https://a.example/x"_s},
        {"short", "s1", nullptr, PushActionType::Short, u"s1"_s, {}},
        {"test", "t1", nullptr, PushActionType::Home, u"t1"_s, {}},
        {"HOME", nullptr, nullptr, PushActionType::Home, {}, {}},
        {"", nullptr, nullptr, PushActionType::Home, {}, {}},
        {nullptr, nullptr, nullptr, PushActionType::Home, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type ? c.type : "(none)");
        const PushTarget target = PushTarget::from(opt(c.type), opt(c.targetId), opt(c.url));
        EXPECT_EQ(target.type, c.expected);
        EXPECT_EQ(target.targetId, c.expectedId);
        EXPECT_EQ(target.url, c.expectedUrl);
    }
}

TEST(PushTargetTest, EveryServerNameMapsBack)
{
    // The loop walks the numeric values from 1 to LiveTest, so it relies on them having no gaps
    // and on LiveTest being the last. An enumerator added after LiveTest is only covered once this
    // bound moves.
    for (int i = 1; i <= static_cast<int>(PushActionType::LiveTest); ++i) {
        const auto type = static_cast<PushActionType>(i);
        EXPECT_EQ(PushTarget::from(PushTarget::serverName(type), {}, {}).type, type)
            << PushTarget::serverName(type).toStdString();
    }
}

TEST(PushTargetTest, FromJsonReadsTextsOrFails)
{
    // No action object at all gives the default target instead of an error.
    EXPECT_EQ(PushTarget::fromJson(std::nullopt), PushTarget{});
    const PushTarget chat
        = PushTarget::fromJson(QJsonObject{{u"type"_s, u"chat"_s}, {u"targetId"_s, u"x"_s}});
    EXPECT_EQ(chat.type, PushActionType::Chat);
    EXPECT_EQ(chat.targetId, u"x"_s);
    // A value of the wrong JSON type throws, although an unknown type text merely falls back to
    // Home.
    EXPECT_THROW(PushTarget::fromJson(QJsonObject{{u"targetId"_s, 5}}), ModelReadException);
    EXPECT_THROW(PushTarget::fromJson(QJsonObject{{u"type"_s, true}}), ModelReadException);
}

TEST(InboxRecordsTest, UpdatesAndUnreadCounts)
{
    // Passed in as the reading time, so the date given to an undated item can be compared exactly.
    const QDateTime readAt(QDate(2024, 5, 10), QTime(9, 0));
    const MyInbox inbox = MyInbox::fromJson(fixture(u"inbox.json"_s), readAt);
    ASSERT_EQ(inbox.items.size(), 6);
    EXPECT_EQ(inbox.items[0].kind, u"COMMENT_REPLY"_s);
    EXPECT_TRUE(inbox.items[0].isCommentReply());
    EXPECT_EQ(inbox.items[3].kind, u"COURSE"_s);

    // Two unread replies and one read reply against "unread": 5.
    EXPECT_EQ(inbox.unreadUpdates(), 3);
    // With unread lowered to 1, taking off the two unread replies would give 1 - 2 = -1; the count
    // stops at 0 instead.
    MyInbox fewer = inbox;
    fewer.unread = 1;
    EXPECT_EQ(fewer.unreadUpdates(), 0);

    // Replies left out; the undated item counts as made when read.
    QStringList order;
    for (const InboxItem &item : inbox.updates())
        order.append(item.id);
    EXPECT_EQ(order, (QStringList{u"u2"_s, u"u3"_s, u"u1"_s}));
    EXPECT_EQ(inbox.items[3].at, readAt);

    // No action is a home target; a given one is normalised.
    EXPECT_EQ(inbox.items[0].action, PushTarget{});
    EXPECT_EQ(inbox.items[1].action.type, PushActionType::News);
    EXPECT_EQ(inbox.items[1].action.targetId, u"p7"_s);
    EXPECT_EQ(inbox.items[3].action.type, PushActionType::Course);
    EXPECT_EQ(inbox.items[3].body, u"New lesson"_s);
    EXPECT_FALSE(inbox.items[0].body.has_value());
}

TEST(InboxRecordsTest, BrokenItemsFailTheInbox)
{
    // An id alone makes a valid item, so a throw below must come from the entry placed beside it.
    const QJsonObject good{{u"id"_s, u"a"_s}};
    // One fault per row: no id, an action that is text instead of an object, and a kind that is a
    // number.
    const QJsonObject broken[] = {
        QJsonObject{{u"title"_s, u"no id"_s}},
        QJsonObject{{u"id"_s, u"a"_s}, {u"action"_s, u"home"_s}},
        QJsonObject{{u"id"_s, u"a"_s}, {u"kind"_s, 3}},
    };
    EXPECT_NO_THROW(MyInbox::fromJson(QJsonObject{{u"items"_s, QJsonArray{good}}}));
    // The broken item follows a good one, which shows that a single bad entry fails the whole
    // inbox and is not skipped.
    for (const QJsonObject &item : broken) {
        EXPECT_THROW(
            MyInbox::fromJson(QJsonObject{{u"items"_s, QJsonArray{good, item}}}), ModelReadException);
    }
    // A list entry that is not an object fails too, whereas null in place of the list reads as an
    // empty inbox.
    EXPECT_THROW(MyInbox::fromJson(QJsonObject{{u"items"_s, QJsonArray{good, 1}}}), ModelReadException);
    EXPECT_TRUE(MyInbox::fromJson(QJsonObject{{u"items"_s, QJsonValue::Null}}).items.isEmpty());
}

TEST(InboxRecordsTest, BannerNeedsIdAndPicture)
{
    // A null title is accepted and reads as no value; a missing picture address, checked at the
    // end, is not.
    const HomeBanner banner = HomeBanner::fromJson(
        QJsonObject{{u"id"_s, u"b1"_s}, {u"imageUrl"_s, u"https://cdn.example/b.jpg"_s},
            {u"title"_s, QJsonValue::Null}, {u"action"_s, QJsonObject{{u"type"_s, u"store"_s}}}});
    EXPECT_EQ(banner.action.type, PushActionType::Store);
    EXPECT_FALSE(banner.title.has_value());
    EXPECT_EQ(
        HomeBanner::fromJson(QJsonObject{{u"id"_s, u"b"_s}, {u"imageUrl"_s, u"i"_s}}).action, PushTarget{});
    EXPECT_THROW(HomeBanner::fromJson(QJsonObject{{u"id"_s, u"b"_s}}), ModelReadException);
}

TEST(CertificateRecordsTest, DayFileNameGradeAndStaleness)
{
    struct DayCase
    {
        QJsonValue value;
        std::optional<QDate> expected;
    };
    // The day is taken as written: 23:30 UTC on 1 May stays 1 May, even where local time is
    // already 2 May. Month and day need two digits, and a value that is no valid day gives no date
    // instead of throwing, even a number.
    const DayCase days[] = {
        {u"2024-05-01T23:30:00Z"_s, QDate(2024, 5, 1)},
        {u"2024-05-01"_s, QDate(2024, 5, 1)},
        {u"2024-5-1"_s, std::nullopt},
        {u"2024-13-01xx"_s, std::nullopt},
        {20240501, std::nullopt},
        {QJsonValue::Null, std::nullopt},
    };
    for (const DayCase &c : days) {
        const auto record = MyCertificate::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"issuedOn"_s, c.value}});
        EXPECT_EQ(record.issuedOn, c.expected) << c.value.toVariant().toString().toStdString();
    }

    // The name is trimmed and gets ".pdf" only when it lacks it; "Report.PDF" shows that the check
    // ignores case. A blank or null name becomes "certificate.pdf".
    const std::pair<QJsonValue, QString> names[] = {
        {u"  Report.PDF "_s, u"Report.PDF"_s},
        {u"cert"_s, u"cert.pdf"_s},
        {u"   "_s, u"certificate.pdf"_s},
        {QJsonValue::Null, u"certificate.pdf"_s},
    };
    for (const auto &[value, expected] : names) {
        EXPECT_EQ(MyCertificate::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"fileName"_s, value}}).fileName,
            expected);
    }

    // The grade is trimmed as well, and one made only of spaces counts as no grade.
    EXPECT_EQ(
        MyCertificate::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"grade"_s, u" A+ "_s}}).grade, u"A+"_s);
    EXPECT_FALSE(MyCertificate::fromJson(QJsonObject{{u"id"_s, u"c"_s}, {u"grade"_s, u"  "_s}}).grade);
    EXPECT_THROW(MyCertificate::fromJson(QJsonObject{{u"number"_s, u"1"_s}}), ModelReadException);

    // The fetch time is handed to the reader and fixes the age limit: 6000 seconds later the
    // record is still fresh, and one second more makes it stale.
    const QDateTime fetched(QDate(2024, 5, 1), QTime(8, 0));
    const MyCertificate certificate = MyCertificate::fromJson(QJsonObject{{u"id"_s, u"c"_s}}, fetched);
    EXPECT_FALSE(certificate.stale(fetched.addSecs(6000)));
    EXPECT_TRUE(certificate.stale(fetched.addSecs(6001)));
}

TEST(AttendanceRecordsTest, TotalsRecountThePercent)
{
    const MyAttendance attendance = MyAttendance::fromJson(fixture(u"attendance.json"_s));
    ASSERT_EQ(attendance.batches.size(), 2);
    EXPECT_EQ(attendance.batches[1].percent, 99);
    // The total is worked out from the counts, not from the percents of the batches: 11 + 1 = 12
    // of 15 classes is 80, although the second batch says 99.
    EXPECT_EQ(attendance.total(), (AttendanceSummary{15, 11, 1, 3, 80}));
    ASSERT_EQ(attendance.recent.size(), 2);
    EXPECT_EQ(attendance.recent[0].mark, u"LATE"_s);
    EXPECT_EQ(attendance.recent[0].subject, u"Physics"_s);
    EXPECT_EQ(attendance.recent[1].mark, u"PRESENT"_s);

    // Text in place of the batch list reads as no batches here, while a broken inbox list throws.
    EXPECT_EQ(MyAttendance::fromJson(QJsonObject{{u"batches"_s, u"none"_s}}).total(), AttendanceSummary{});
    // 2 of 3 is 66.67 and rounds up.
    const MyAttendance third{{AttendanceSummary{3, 1, 1, 1, 0}}, {}};
    // The batch itself carries a percent of 0, so 67 can only come from its counts.
    EXPECT_EQ(third.total().percent, 67);
}

// Adds nothing to ApiTest and only gives these tests a suite name of their own.
class InboxApiTest : public ApiTest
{ };

TEST_F(InboxApiTest, InboxIsAskedForFiftyItems)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyInbox"_s, fixture(u"inbox.json"_s)));
    const MyInbox inbox = qvtest::awaitTask(api->myInbox());
    EXPECT_EQ(inbox.items.size(), 6);
    // The text is compared exactly, so a changed field order or space in the query fails here. The
    // adjacent literals join into one string.
    EXPECT_EQ(documentOf(0),
        u"query ($take: Int!) { Quorvel_tutorMyInbox(take: $take) { items { id kind title body imageUrl"
        u" buttonText action { type targetId url } at read } unread } }"_s);
    // The caller passes no count; the 50 comes from the API method.
    EXPECT_EQ(variablesOf(0), (QJsonObject{{u"take"_s, 50}}));
}

TEST_F(InboxApiTest, ReadAllAndOpenOne)
{
    // One answer per call below, in the same order. 3.7 is cut to 3 and not rounded to 4, null
    // counts as 0, and the text "3" throws.
    server.enqueue(rootAnswer(u"Quorvel_tutorReadInbox"_s, 3.7));
    server.enqueue(rootAnswer(u"Quorvel_tutorReadInbox"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorReadInbox"_s, u"3"_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorOpenInboxItem"_s, true));

    EXPECT_EQ(qvtest::awaitTask(api->readInbox()), 3);
    EXPECT_EQ(qvtest::awaitTask(api->readInbox()), 0);
    EXPECT_THROW(qvtest::awaitTask(api->readInbox()), ModelReadException);
    qvtest::awaitTask(api->openInboxItem(u"i-9"_s));

    // Reading all sends itemId as an explicit null and does not leave the key out. The variable is
    // therefore declared as String, while opening one item requires String!.
    EXPECT_EQ(documentOf(0), u"mutation ($itemId: String) { Quorvel_tutorReadInbox(itemId: $itemId) }"_s);
    EXPECT_EQ(variablesOf(0), (QJsonObject{{u"itemId"_s, QJsonValue::Null}}));
    EXPECT_TRUE(variablesOf(0).contains(u"itemId"_s));
    // Index 3, because the three readInbox calls were recorded first, including the one whose
    // answer could not be read.
    EXPECT_EQ(
        documentOf(3), u"mutation ($itemId: String!) { Quorvel_tutorOpenInboxItem(itemId: $itemId) }"_s);
    EXPECT_EQ(variablesOf(3), (QJsonObject{{u"itemId"_s, u"i-9"_s}}));
}

TEST_F(InboxApiTest, BannersKeepServerOrderAndNullFails)
{
    // b2 stands before b1, so sorting by id would be noticed.
    const QJsonArray banners{QJsonObject{{u"id"_s, u"b2"_s}, {u"imageUrl"_s, u"x"_s}},
        QJsonObject{{u"id"_s, u"b1"_s}, {u"imageUrl"_s, u"y"_s}}};
    server.enqueue(rootAnswer(u"Quorvel_tutorMyBanners"_s, banners));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyBanners"_s, QJsonValue::Null));

    const QList<HomeBanner> read = qvtest::awaitTask(api->myBanners());
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].id, u"b2"_s);
    EXPECT_EQ(documentOf(0),
        u"{ Quorvel_tutorMyBanners { id imageUrl title body buttonText action { type targetId url } } }"_s);
    // A null root throws for banners, whereas certificates read it as an empty list.
    EXPECT_THROW(qvtest::awaitTask(api->myBanners()), ModelReadException);
}

TEST_F(InboxApiTest, CertificatesFallBackToNoneOnOlderBackend)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCertificates"_s,
        QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}, {u"fileName"_s, u"cert"_s}}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyCertificates"_s, QJsonValue::Null));
    // Only this answer, a field the schema does not know, leads to no value at all. Callers can
    // thus tell a backend without certificates from a student who has none.
    server.enqueue(Answer::graphqlError(
        u"The field `Quorvel_tutorMyCertificates` does not exist on the type `Query`."_s));
    // A business error with the words "does not exist" must still throw, so the wording alone does
    // not decide.
    server.enqueue(Answer::businessError(u"Certificate does not exist"_s, u"Quorvel_tutorMyCertificates"_s));
    // The error code outranks the message: the text names the missing field, yet the call reports
    // an expired session.
    server.enqueue(Answer::graphqlError(u"`Quorvel_tutorMyCertificates` does not exist"_s,
        QJsonObject{{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));

    const auto listed = qvtest::awaitTask(api->myCertificates());
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->at(0).fileName, u"cert.pdf"_s);
    EXPECT_EQ(documentOf(0),
        u"{ Quorvel_tutorMyCertificates { id number courseId courseTitle title issuedOn grade pdfUrl "
        u"verifyUrl"
        u" fileName } }"_s);
    const auto nullRoot = qvtest::awaitTask(api->myCertificates());
    ASSERT_TRUE(nullRoot.has_value());
    EXPECT_TRUE(nullRoot->isEmpty());
    EXPECT_FALSE(qvtest::awaitTask(api->myCertificates()).has_value());
    EXPECT_THROW(qvtest::awaitTask(api->myCertificates()), GraphqlException);
    EXPECT_THROW(qvtest::awaitTask(api->myCertificates()), SessionExpiredException);
    // Five calls made five requests, so neither the fallback nor an error leads to a retry.
    EXPECT_EQ(requestCount(), 5);
}

TEST_F(InboxApiTest, AttendanceDocument)
{
    server.enqueue(rootAnswer(u"Quorvel_tutorMyAttendance"_s, fixture(u"attendance.json"_s)));
    EXPECT_EQ(qvtest::awaitTask(api->myAttendance()).total().percent, 80);
    EXPECT_EQ(documentOf(0),
        u"{ Quorvel_tutorMyAttendance { batches { classes present late absent percent }"
        u" recent { batchName date subject label mark } } }"_s);
}

} // namespace
