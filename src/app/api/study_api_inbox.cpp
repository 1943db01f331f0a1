// Inbox, banners, certificates and attendance.
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// How many of the newest inbox items are asked for.
constexpr int kInboxTake = 50;

} // namespace

// Asks for one page of the newest items together with the unread count; there is no skip argument,
// so older items cannot be reached through this call.
QCoro::Task<MyInbox> StudyApi::myInbox()
{
    const auto keep = shared_from_this();
    // Built apart from the co_await: g++ 12 cannot keep an initializer
    // list's array alive across a suspension.
    const QJsonObject variables{{u"take"_s, kInboxTake}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($take: Int!) { Quorvel_tutorMyInbox(take: $take) {"
        u" items { id kind title body imageUrl buttonText action { type targetId url } at read } unread } }"_s,
        variables);
    co_return MyInbox::fromJson(read::rootObject(data, u"Quorvel_tutorMyInbox"));
}

// The variable is declared as a nullable String, unlike the String! in openInboxItem, because null
// is what is sent. The count the backend answers with is handed on.
QCoro::Task<qint64> StudyApi::readInbox()
{
    const auto keep = shared_from_this();
    // No item id: every item is marked read.
    const QJsonObject variables{{u"itemId"_s, QJsonValue(QJsonValue::Null)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($itemId: String) { Quorvel_tutorReadInbox(itemId: $itemId) }"_s, variables);
    co_return read::count(data, u"Quorvel_tutorReadInbox");
}

// Takes the id by value: the coroutine copies it into its frame, so the caller's string may go
// away while the call is pending. The answer is dropped, errors are not.
QCoro::Task<void> StudyApi::openInboxItem(QString itemId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"itemId"_s, itemId}};
    co_await m_graphql.query(
        u"mutation ($itemId: String!) { Quorvel_tutorOpenInboxItem(itemId: $itemId) }"_s, variables);
}

// Has no fallback, so a backend without banners makes this throw, where myCertificates gives
// nullopt.
QCoro::Task<QList<HomeBanner>> StudyApi::myBanners()
{
    const auto keep = shared_from_this();
    const QJsonObject data = co_await m_graphql.query(
        u"{ Quorvel_tutorMyBanners { id imageUrl title body buttonText action { type targetId url } } }"_s);
    // The root name is passed a second time beside the list it was used to find.
    co_return read::strictRecordList<HomeBanner>(
        QJsonValue(read::rootList(data, u"Quorvel_tutorMyBanners")), u"Quorvel_tutorMyBanners");
}

// Keeps two cases apart: nullopt when the backend does not offer certificates, and an empty list
// when it does but the student has none.
QCoro::Task<std::optional<QList<MyCertificate>>> StudyApi::myCertificates()
{
    const auto keep = shared_from_this();
    const SchemaGap gap;
    const Request request{
        u"{ Quorvel_tutorMyCertificates {"
        u" id number courseId courseTitle title issuedOn grade pdfUrl verifyUrl fileName } }"_s,
        QJsonObject()};
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return read::strictRecordList<MyCertificate>(
        data->value(u"Quorvel_tutorMyCertificates"), u"Quorvel_tutorMyCertificates");
}

// The batch totals and the recent marks come in one answer and are read as one record.
QCoro::Task<MyAttendance> StudyApi::myAttendance()
{
    const auto keep = shared_from_this();
    const QJsonObject data = co_await m_graphql.query(u"{ Quorvel_tutorMyAttendance {"
                                                      u" batches { classes present late absent percent }"
                                                      u" recent { batchName date subject label mark }"
                                                      u" } }"_s);
    co_return MyAttendance::fromJson(read::rootObject(data, u"Quorvel_tutorMyAttendance"));
}

} // namespace qv
