// Live classes and lesson downloads.
#include "api/model_reading.h"
#include "api/study_api.h"

using namespace Qt::StringLiterals;

namespace qv {

// Tries the full document, then the same one without courseTitles, liveGroupId and onAirAt. Both
// answers go through the same reader, so on an older backend those three are simply absent from
// the records.
QCoro::Task<QList<MyLiveClass>> StudyApi::myLiveClasses()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyLiveClasses"_s;
    const Request full{
        u"{ Quorvel_tutorMyLiveClasses { materialId courseId courseTitle title stage startsAt minutes"
        u" courseTitles liveGroupId onAirAt } }"_s,
        QJsonObject()};
    // Must stay a subset of the full selection: it is the last try, and a field added here has
    // nothing further to fall back on.
    const Request smaller{
        u"{ Quorvel_tutorMyLiveClasses { materialId courseId courseTitle title stage startsAt minutes } }"_s,
        QJsonObject()};
    // Not remembered: every call asks for the shared-course fields first.
    const SchemaGap gap;
    const QJsonObject data = co_await plainRetry(gap, sending(full), sending(smaller));
    co_return read::strictRecordList<MyLiveClass>(QJsonValue(read::rootList(data, root)), root);
}

// The device id is optional. When it is missing, an explicit null is sent, which the document
// allows by declaring String without the exclamation mark.
QCoro::Task<LiveJoin> StudyApi::joinLive(QString materialId, std::optional<QString> deviceId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId},
        {u"deviceId"_s, deviceId ? QJsonValue(*deviceId) : QJsonValue(QJsonValue::Null)}};
    // Neighbouring literals are joined with nothing between them, so every break needs a space on
    // one side. Without the one before stage, the backend would be asked for titlestage. The
    // sessionId selected here is the kind of value liveHeartbeat takes.
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($materialId: String!, $deviceId: String) {"
        u" Quorvel_tutorJoinLiveClass(materialId: $materialId, deviceId: $deviceId) { materialId courseId "
        u"title"
        u" stage startsAt minutes onAirAt playbackUrl audioUrl watermark expiresAt sessionId } }"_s,
        variables);
    co_return LiveJoin::fromJson(read::rootObject(data, u"Quorvel_tutorJoinLiveClass"));
}

// Returns the bare flag the backend answers with. A failed call throws instead of returning false,
// so the caller has to treat the two separately.
QCoro::Task<bool> StudyApi::liveHeartbeat(QString materialId, QString sessionId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"sessionId"_s, sessionId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($materialId: String!, $sessionId: String!) {"
        u" Quorvel_tutorLiveHeartbeat(materialId: $materialId, sessionId: $sessionId) }"_s,
        variables);
    co_return read::flag(data, u"Quorvel_tutorLiveHeartbeat");
}

// Lists the renditions on offer with their sizes in bytes; downloadVideo is then asked for one
// rendition by name.
QCoro::Task<VideoDownloadOptions> StudyApi::videoDownloadOptions(QString materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($materialId: String!) { Quorvel_tutorVideoDownloadOptions(materialId: $materialId) {"
        u" materialId title durationSeconds options { rendition bytes } } }"_s,
        variables);
    co_return VideoDownloadOptions::fromJson(read::rootObject(data, u"Quorvel_tutorVideoDownloadOptions"));
}

// A mutation, and sent once: neither a retry nor a smaller document stands behind it. The
// rendition is passed on unchecked, so an unknown one is for the backend to refuse.
QCoro::Task<OfflineVideo> StudyApi::downloadVideo(QString materialId, QString rendition)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"rendition"_s, rendition}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($materialId: String!, $rendition: String!) {"
        u" Quorvel_tutorDownloadVideo(materialId: $materialId, rendition: $rendition) { materialId courseId "
        u"title"
        u" rendition playlist keyUri key bytes segmentCount durationSeconds posterUrl watermark } }"_s,
        variables);
    // Playlist, key and segment count come in the same answer, so one record describes the whole
    // download.
    co_return OfflineVideo::fromJson(read::rootObject(data, u"Quorvel_tutorDownloadVideo"));
}

} // namespace qv
