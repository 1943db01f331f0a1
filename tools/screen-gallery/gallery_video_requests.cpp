#include "gallery_video_requests.h"

#include "keep_in_view.h"

#include "features/student_videos/pending_upload.h"
#include "session/key_value_store.h"
#include "session/store_keys.h"

#include "await_task.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the Today tab's video-request card in view, at the bottom, also when a new width
// lays the tab out anew.
void showVideoRequestCard(QQuickItem *content)
{
    // The card at the bottom of the view: what follows it stays out of the
    // picture.
    keepInView(content, u"todayList"_s, u"home-video-request"_s, {.points = 24});
}

} // namespace

QList<ScreenShot> videoRequestsShots()
{
    return {
        {u"/video-requests"_s, {}, true, true, {}, true},
        {u"/video-requests/vr-newton-third"_s, u"video-request-own-video"_s, true, true, {}, true},
        {u"/video-requests/vr-explain-friction"_s, u"video-request-upload"_s, true, true, {}, true},
        // No deadline: no date, and "Record".
        {u"/video-requests/vr-say-hello"_s, u"video-request-undated"_s, true, true, {}, true},
        {u"/"_s, u"today-video-request"_s, true, true, showVideoRequestCard, true},
    };
}

void seedVideoUpload(qv::KeyValueStore &store)
{
    // The video's file lives as long as the walk.
    static QTemporaryDir folder;
    const QString path = folder.filePath(u"friction.mp4"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(500, 'v'));
    file.close();

    qv::PendingUpload upload;
    upload.coachingCode = u"DEMO"_s;
    // A video the backend holds no upload of: asked for addresses, it
    // refuses, and the upload waits with the record and the file kept.
    upload.videoId = u"sv-gallery-friction"_s;
    upload.kind = qv::StudentVideoKind::Request;
    upload.targetId = u"vr-explain-friction"_s;
    upload.title = u"Teach it back: friction"_s;
    upload.filePath = path;
    upload.sizeBytes = 500;
    upload.partSize = 100;
    upload.partCount = 5;
    upload.etags = {{1, u"\"e1\""_s}, {2, u"\"e2\""_s}};
    upload.startedAt = QDateTime::currentDateTime();
    qvtest::awaitTask(
        store.write(qv::StoreKeys::videoUploads(), u"["_s + QString::fromUtf8(upload.toJsonText()) + u"]"_s));
}
