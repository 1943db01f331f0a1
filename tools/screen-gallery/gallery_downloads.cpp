#include "gallery_downloads.h"

#include "api/live_models.h"
#include "downloads/downloads_controller.h"

#include "await_task.h"
#include "eventually.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// A segment server that accepts and never answers, so that a download is
// still running while the walk pictures it; it lives as long as the app.
quint16 stalledPort()
{
    static QTcpServer *stalled = [] {
        auto *server = new QTcpServer(QCoreApplication::instance());
        server->listen(QHostAddress::LocalHost);
        return server;
    }();
    return stalled->serverPort();
}

// A loopback port where nobody listens, so that every fetch is refused.
quint16 refusingPort()
{
    static const quint16 port = [] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        return server.serverPort();
    }();
    return port;
}

// Writes a download of ten segments from `port` into the store, `done` of
// them on disk, in `status` with `error`.
void putDownload(const OfflineStore &store, const QString &materialId, const QString &title, quint16 port,
    int done, DownloadStatus status, std::optional<QString> error = {})
{
    OfflineVideo video;
    video.materialId = materialId;
    video.title = title;
    video.rendition = u"360p"_s;
    video.keyUri = u"key"_s;
    video.key = QString::fromLatin1(QByteArray(16, 'k').toBase64());
    video.bytes = 48LL * 1024 * 1024;
    video.segmentCount = 10;
    video.playlist = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"key\"\n"_s;
    for (int i = 0; i < 10; ++i)
        video.playlist += u"#EXTINF:4,\nhttp://127.0.0.1:%1/s%2.ts\n"_s.arg(port).arg(i);
    const DownloadRecord record
        = DownloadRecord::fromOffline(video).with(done, status).withStatus(status, std::move(error));
    qvtest::awaitTask(store.create(video, record));
    for (int i = 0; i < done; ++i)
        writeFile(store.segmentFile(materialId, i), "segment");
}

} // namespace

void seedDownloads(DownloadsController &downloads)
{
    downloads.ensureLoaded();
    const std::shared_ptr<const OfflineStore> store = downloads.currentStore();
    if (!store)
        return;

    // Running: four of ten segments on disk, the rest never arrive.
    putDownload(*store, u"mat-chem-bonding-video"_s, u"Chemical bonding in ten minutes"_s, stalledPort(), 4,
        DownloadStatus::Downloading);

    // Damaged: a record that cannot be read.
    const QString damaged = store->dirOf(u"mat-damaged"_s);
    QDir().mkpath(damaged);
    writeFile(damaged + u"/meta.json"_s, "{\"materialId\":");

    downloads.reload();
    qvtest::awaitTask(downloads.start(u"mat-phy-kin-intro"_s, u"360p"_s));
    qvtest::awaitTask(downloads.start(u"mat-phy-kin-graphs"_s, u"720p"_s));
    downloads.pause(u"mat-phy-kin-graphs"_s);
    qvtest::eventually(
        [&] {
            const auto ready = downloads.record(u"mat-phy-kin-intro"_s);
            const auto paused = downloads.record(u"mat-phy-kin-graphs"_s);
            return ready && ready->ready() && paused && !downloads.running(u"mat-phy-kin-graphs"_s);
        },
        20000);
}

void showLessonDownload(DownloadsController &downloads, const QString &materialId, LessonDownload state)
{
    const std::shared_ptr<const OfflineStore> store = downloads.currentStore();
    if (!store)
        return;
    // A run of an earlier state ends first (one that never gets its segments
    // is let go after the controller's wait).
    qvtest::awaitTask(downloads.remove(materialId));
    const QString title = u"Reading x–t and v–t graphs"_s;
    switch (state) {
    case LessonDownload::None:
        return;
    case LessonDownload::Running:
        // Stored as the app leaves a download it was fetching: it resumes
        // at once and stalls after four segments.
        putDownload(*store, materialId, title, stalledPort(), 4, DownloadStatus::Downloading);
        break;
    case LessonDownload::Waiting:
        putDownload(
            *store, materialId, title, refusingPort(), 4, DownloadStatus::Paused, DownloadRecord::offline);
        break;
    case LessonDownload::Paused:
        putDownload(*store, materialId, title, refusingPort(), 4, DownloadStatus::Paused);
        break;
    case LessonDownload::Failed:
        putDownload(*store, materialId, title, refusingPort(), 4, DownloadStatus::Failed, u"Disk full"_s);
        break;
    }
    downloads.reload();
    qvtest::eventually(
        [&] {
            const auto record = downloads.record(materialId);
            if (!record)
                return false;
            switch (state) {
            case LessonDownload::Running:
                return record->status == DownloadStatus::Downloading && record->done == 4;
            case LessonDownload::Waiting:
                return record->pausedOffline() && !downloads.running(materialId);
            default:
                return true;
            }
        },
        20000);
}
