/*
 * Builds the GraphQL documents for a student's video requests, lecture requests and video uploads,
 * and turns the answers into model types. The document text is put together from shared field
 * lists, while ids and inputs travel apart from it as variables. The two list reads go through
 * orNone and may yield nullopt; the other calls await m_graphql.query directly, so its exceptions
 * reach the caller. An upload goes in parts: URLs are asked for by part number, then completing it
 * sends back an eTag for each number, or the upload is aborted.
 */
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Shared by the nested video selections and by the mutations that answer with a video. A name
// added here is asked for in each of those documents, and a GraphQL backend that lacks it refuses
// the whole document.
const QString kVideoFields
    = u"id kind state review reviewNote note durationSeconds posterUrl publicUse consentWithdrawn submittedAt"_s;

// Nests the student's own video under mine, so a request and its video come in one round trip. The
// list and the single read share it and so give MyVideoRequest the same keys.
QString requestFields()
{
    return u"id title prompt deadline maxSeconds frame askPublicConsent open canSend triesLeft mine { "_s
        + kVideoFields + u" } createdAt"_s;
}

// Used for the items of myLectures and for the answer of requestLecture, so a new request can be
// read just like a listed one.
QString lectureFields()
{
    return u"id courseId courseTitle topic pitch status reviewNote maxSeconds frame expiresAt canRecord video { "_s
        + kVideoFields + u" } materialId createdAt"_s;
}

} // namespace

QCoro::Task<std::optional<QList<MyVideoRequest>>> StudyApi::myVideoRequests()
{
    // The coroutine may be suspended while the last outside owner lets go. This copy lives in its
    // frame and keeps the object alive until it ends; the object must already be owned by a
    // shared_ptr.
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyVideoRequests"_s;
    const Request request{
        u"{ Quorvel_tutorMyVideoRequests { "_s + requestFields() + u" } }"_s, QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    // Kept apart from an empty list, so the caller can tell that there was no data from having no
    // requests.
    if (!data)
        co_return std::nullopt;
    co_return read::strictRecordList<MyVideoRequest>(*data, root);
}

// The id is taken by value because a reference parameter could dangle once the coroutine has been
// suspended.
QCoro::Task<MyVideoRequest> StudyApi::myVideoRequest(QString requestId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"requestId"_s, requestId}};
    const QString document
        = u"query ($requestId: String!) { Quorvel_tutorMyVideoRequest(requestId: $requestId) { "_s
        + requestFields() + u" } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return MyVideoRequest::fromJson(read::rootObject(data, u"Quorvel_tutorMyVideoRequest"));
}

QCoro::Task<std::optional<MyLectures>> StudyApi::myLectures()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyLectures"_s;
    const Request request{
        u"{ Quorvel_tutorMyLectures { lecturesOn canRequest items { "_s + lectureFields() + u" } } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    // Read as an object, since lecturesOn and canRequest stand beside the items.
    co_return MyLectures::fromJson(read::rootObject(*data, root));
}

// Both optional texts have the same type, so swapped arguments would still compile: pitch comes
// before topic.
QCoro::Task<MyLectureRequest> StudyApi::requestLecture(
    QString courseId, std::optional<QString> pitch, std::optional<QString> topic)
{
    const auto keep = shared_from_this();
    const QJsonObject input{
        {u"courseId"_s, courseId}, {u"topic"_s, orNull(topic)}, {u"pitch"_s, orNull(pitch)}};
    const QJsonObject variables{{u"input"_s, input}};
    const QString document
        = u"mutation ($input: LectureRequestInput!) { Quorvel_tutorRequestLecture(input: $input) { "_s
        + lectureFields() + u" } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return MyLectureRequest::fromJson(read::rootObject(data, u"Quorvel_tutorRequestLecture"));
}

QCoro::Task<void> StudyApi::cancelLectureRequest(QString requestId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"requestId"_s, requestId}};
    co_await m_graphql.query(
        u"mutation ($requestId: String!) { Quorvel_tutorCancelLectureRequest(requestId: $requestId) }"_s,
        variables);
}

// The variable is a list of GraphQL Int, which has 32 bits, so part numbers must not exceed
// 2147483647.
QCoro::Task<StudentVideoUpload> StudyApi::studentVideoUploadParts(QString videoId, QList<qint64> numbers)
{
    const auto keep = shared_from_this();
    QJsonArray numberList;
    for (const qint64 number : numbers)
        numberList.append(number);
    const QJsonObject variables{{u"videoId"_s, videoId}, {u"numbers"_s, numberList}};
    const QString document
        = u"mutation ($videoId: String!, $numbers: [Int!]!) {"
          u" Quorvel_tutorStudentVideoUploadParts(videoId: $videoId, numbers: $numbers) { video { "_s
        + kVideoFields + u" } partSize partCount parts { number url } expiresAt } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return StudentVideoUpload::fromJson(read::rootObject(data, u"Quorvel_tutorStudentVideoUploadParts"));
}

QCoro::Task<MyStudentVideo> StudyApi::completeStudentVideoUpload(QString videoId, QMap<qint64, QString> eTags)
{
    const auto keep = shared_from_this();
    // QMap keeps its keys ascending: the parts go in part order.
    QJsonArray parts;
    // Iterators are used because a range-for over a QMap gives the values without their keys. Tags
    // stored as 2:"b", 1:"a" go out as number 1 with "a", then number 2 with "b".
    for (auto it = eTags.cbegin(); it != eTags.cend(); ++it)
        parts.append(QJsonObject{{u"number"_s, it.key()}, {u"eTag"_s, it.value()}});
    const QJsonObject variables{{u"videoId"_s, videoId}, {u"parts"_s, parts}};
    const QString document
        = u"mutation ($videoId: String!, $parts: [VideoPartInput!]!) {"
          u" Quorvel_tutorCompleteStudentVideoUpload(videoId: $videoId, parts: $parts) { "_s
        + kVideoFields + u" } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return MyStudentVideo::fromJson(read::rootObject(data, u"Quorvel_tutorCompleteStudentVideoUpload"));
}

QCoro::Task<void> StudyApi::abortStudentVideoUpload(QString videoId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"videoId"_s, videoId}};
    // The mutation selects no fields and its answer is dropped, so success shows only as the
    // absence of an exception.
    co_await m_graphql.query(
        u"mutation ($videoId: String!) { Quorvel_tutorAbortStudentVideoUpload(videoId: $videoId) }"_s,
        variables);
}

QCoro::Task<OpenedMaterial> StudyApi::watchMyVideo(QString videoId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"videoId"_s, videoId}};
    const QString document
        = u"mutation ($videoId: String!) { Quorvel_tutorWatchMyVideo(videoId: $videoId) {"
          u" materialId title kind pageCount pageUrl expiresAt youtubeVideoId url downloadUrl watermark"
          u" videoUrl posterUrl durationSeconds } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return OpenedMaterial::fromJson(read::rootObject(data, u"Quorvel_tutorWatchMyVideo"));
}

QCoro::Task<void> StudyApi::withdrawMyVideo(QString videoId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"videoId"_s, videoId}};
    co_await m_graphql.query(
        u"mutation ($videoId: String!) { Quorvel_tutorWithdrawMyVideo(videoId: $videoId) }"_s, variables);
}

// Unlike withdrawMyVideo this returns the video as it now stands, consentWithdrawn included, so
// the caller can replace its copy without another query.
QCoro::Task<MyStudentVideo> StudyApi::withdrawVideoConsent(QString videoId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"videoId"_s, videoId}};
    const QString document
        = u"mutation ($videoId: String!) { Quorvel_tutorWithdrawVideoConsent(videoId: $videoId) { "_s
        + kVideoFields + u" } }"_s;
    const QJsonObject data = co_await m_graphql.query(document, variables);
    co_return MyStudentVideo::fromJson(read::rootObject(data, u"Quorvel_tutorWithdrawVideoConsent"));
}

} // namespace qv
