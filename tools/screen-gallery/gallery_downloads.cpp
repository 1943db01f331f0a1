#include "gallery_downloads.h"

#include "api/live_models.h"
#include "downloads/downloads_controller.h"

#include "await_task.h"
#include "eventually.h"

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

} // namespace

void seedDownloads(DownloadsController &downloads, QTcpServer &stalled)
{
    downloads.ensureLoaded();
    const std::shared_ptr<const OfflineStore> store = downloads.currentStore();
    if (!store)
        return;

    // Running: four of ten segments on disk, the rest never arrive.
    OfflineVideo running;
    running.materialId = u"mat-chem-bonding-video"_s;
    running.title = u"Chemical bonding in ten minutes"_s;
    running.rendition = u"360p"_s;
    running.keyUri = u"key"_s;
    running.key = QString::fromLatin1(QByteArray(16, 'k').toBase64());
    running.bytes = 48LL * 1024 * 1024;
    running.segmentCount = 10;
    running.playlist = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"key\"\n"_s;
    for (int i = 0; i < 10; ++i) {
        running.playlist += u"#EXTINF:4,\nhttp://127.0.0.1:%1/s%2.ts\n"_s.arg(stalled.serverPort()).arg(i);
    }
    const DownloadRecord record = DownloadRecord::fromOffline(running);
    qvtest::awaitTask(store->create(running, record));
    for (int i = 0; i < 4; ++i)
        writeFile(store->segmentFile(running.materialId, i), "segment");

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
