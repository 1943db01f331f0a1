#pragma once

#include "api/student_video_models.h"
#include "features/student_videos/pending_upload.h"
#include "features/student_videos/student_video_looks.h"
#include "ui/kit_language.h"

#include <QList>
#include <QMap>
#include <QString>

// The rules of the video-request screens and their Today card. Texts are made
// in the language given, when asked for.
namespace qv {

// The requests still waiting for a video: those the student may send now
// and that no upload is under way for, the soonest deadline first and those
// without a deadline last.
QList<MyVideoRequest> requestsToSend(
    const QList<MyVideoRequest> &requests, const QMap<QString, UploadStatus> &uploads);
// The list screen's order: newest first, by when the request was made, or
// by its deadline where that is not known; requests with neither come last.
QList<MyVideoRequest> requestsNewestFirst(QList<MyVideoRequest> requests);

// The deadline line: "Closed" for a closed request, "Send by" and the date
// for an open one, and nothing for an open one without a deadline.
QString requestWhen(const MyVideoRequest &request, Language language);
// "Up to 2:00".
QString requestLength(qint64 maxSeconds, Language language);
// "No tries left", "1 try left", "3 tries left".
QString triesLeftText(qint64 tries, Language language);
// The home card's count of the other waiting requests: "1 more", "2 more".
QString moreText(qint64 count, Language language);

// The chip of a request's tile: "Sending" while an upload for it is under
// way, else "To send" when a video can go, else "Closed" without an own
// video, else the own video's state.
StatusLook requestTileLook(const MyVideoRequest &request, bool uploading, Language language);

// What closes the request page.
enum class RequestEnding {
    // "Record" (or "Record again" over an own video).
    Record,
    // "This request is closed…".
    Closed,
    // "You have used all your tries…".
    NoTries,
    Nothing,
};
RequestEnding requestEnding(const MyVideoRequest &request, bool uploading);

} // namespace qv
