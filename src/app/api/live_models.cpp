/*
 * Turns the server's JSON about live classes, video downloads and live tests into plain records,
 * and composes the course line of a class. Each fromJson picks its keys one by one through the
 * read rules; a broken strict rule throws ModelReadException out of the reader, so the caller gets
 * a whole record or none. Some strict reads drop their result and serve only to check the value's
 * kind.
 */
#include "api/live_models.h"

#include "api/model_reading.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

QString MyLiveClass::courses() const
{
    // Titles "Algebra" and "Physics" give "Algebra · Physics"; an empty list falls back to the
    // single title, which may be empty too.
    return courseTitles.isEmpty() ? courseTitle : courseTitles.join(u" · "_s);
}

MyLiveClass MyLiveClass::fromJson(const QJsonObject &json)
{
    MyLiveClass live;
    live.materialId = read::requiredText(json, u"materialId");
    // The result is not kept, but a number or an object here still fails the whole record.
    read::optText(json, u"courseId");
    live.courseTitle = read::text(json, u"courseTitle");
    live.title = read::text(json, u"title");
    live.stage = read::text(json, u"stage", u"IDLE"_s);
    // Missing or unparsable text gives the moment of reading, so startsAt is valid either way.
    live.startsAt = read::moment(json, u"startsAt", QDateTime::currentDateTime());
    read::optCount(json, u"minutes");
    live.courseTitles = read::strictTextList(json, u"courseTitles");
    read::optText(json, u"liveGroupId");
    live.onAirAt = read::moment(json, u"onAirAt");
    return live;
}

LiveJoin LiveJoin::fromJson(const QJsonObject &json)
{
    LiveJoin join;
    join.materialId = read::requiredText(json, u"materialId");
    read::optText(json, u"courseId");
    join.title = read::text(json, u"title");
    join.stage = read::text(json, u"stage", u"IDLE"_s);
    join.startsAt = read::moment(json, u"startsAt", QDateTime::currentDateTime());
    // Null gives 60; 45.9 is cut to 45, while the text "45" fails.
    join.minutes = read::count(json, u"minutes", 60);
    join.onAirAt = read::moment(json, u"onAirAt");
    join.playbackUrl = read::optText(json, u"playbackUrl");
    join.audioUrl = read::optText(json, u"audioUrl");
    join.watermark = read::text(json, u"watermark");
    read::moment(json, u"expiresAt");
    join.sessionId = read::optText(json, u"sessionId");
    return join;
}

VideoDownloadOption VideoDownloadOption::fromJson(const QJsonObject &json)
{
    return VideoDownloadOption{read::requiredText(json, u"rendition"), read::count(json, u"bytes")};
}

VideoDownloadOptions VideoDownloadOptions::fromJson(const QJsonObject &json)
{
    read::requiredText(json, u"materialId");
    read::optText(json, u"title");
    read::optStrictAmount(json, u"durationSeconds");
    // One option without a rendition throws out of the list reader, so no partial list is
    // returned.
    return VideoDownloadOptions{read::strictRecordList<VideoDownloadOption>(json, u"options")};
}

OfflineVideo OfflineVideo::fromJson(const QJsonObject &json)
{
    OfflineVideo video;
    video.materialId = read::requiredText(json, u"materialId");
    video.courseId = read::text(json, u"courseId");
    video.title = read::text(json, u"title");
    video.rendition = read::requiredText(json, u"rendition");
    video.playlist = read::requiredText(json, u"playlist");
    video.keyUri = read::requiredText(json, u"keyUri");
    video.key = read::requiredText(json, u"key");
    video.bytes = read::count(json, u"bytes");
    video.segmentCount = read::count(json, u"segmentCount");
    // Stays none when the server gave no length, which keeps it apart from a length of 0.
    video.durationSeconds = read::optStrictAmount(json, u"durationSeconds");
    video.posterUrl = read::optText(json, u"posterUrl");
    video.watermark = read::text(json, u"watermark");
    return video;
}

LiveTestInvite LiveTestInvite::fromJson(const QJsonObject &json)
{
    LiveTestInvite invite;
    // An id of any kind, in its text form; absent and null give "null".
    invite.sessionId = read::textForm(json.value(u"sessionId")).value_or(u"null"_s);
    invite.title = read::text(json, u"title");
    invite.questionCount = read::count(json, u"questionCount");
    invite.secondsPerQuestion = read::count(json, u"secondsPerQuestion");
    // Read so that a wrong kind fails; the list shows no status.
    read::optText(json, u"status");
    invite.materialId = read::optText(json, u"materialId");
    return invite;
}

} // namespace qv
