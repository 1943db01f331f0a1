#include "gallery_video_requests.h"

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

// The first shown item named `name` in the visual tree under `item`.
QQuickItem *requestsShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = requestsShownItem(child, name))
            return found;
    }
    return nullptr;
}

// Keeps the Today tab's video-request card in view, at the bottom, also when a new width
// lays the tab out anew.
void showVideoRequestCard(QQuickItem *content)
{
    QQuickItem *list = requestsShownItem(content, u"todayList"_s);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *card = requestsShownItem(flickable, u"home-video-request"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!card || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        // The card at the bottom of the view: what follows it stays out of
        // the picture.
        const double top = card->mapToItem(inside, QPointF(0, card->height())).y() + 24 - flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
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
