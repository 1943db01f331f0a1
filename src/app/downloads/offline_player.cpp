/*
 * Turns one download into a playable loopback address and announces every change through a single
 * signal. use() stores the controller, forwards its changes and starts open(), which reads the
 * material id straight away, so the id has to be set before use(). Title, poster and watermark are
 * looked up afresh on each read, while the outcome and url are written together at the end of
 * open().
 */
#include "downloads/offline_player.h"

#include "app.h"
#include "app_services.h"
#include "downloads/downloads_controller.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qv {

OfflinePlayer::~OfflinePlayer() = default;

DownloadsController &OfflinePlayer::dependenciesFrom(StudentApp &app)
{
    return app.services().downloads();
}

void OfflinePlayer::use(DownloadsController &downloads)
{
    if (m_downloads)
        return;
    m_downloads = &downloads;
    connect(m_downloads, &DownloadsController::changed, this, &OfflinePlayer::changed);
    // A QCoro task starts at once and runs on when the returned object is dropped, so nothing
    // waits for it here.
    open();
}

void OfflinePlayer::setMaterialId(const QString &materialId)
{
    if (materialId == m_materialId)
        return;
    m_materialId = materialId;
    Q_EMIT changed();
}

QString OfflinePlayer::title() const
{
    // No controller yet and an unknown id both end as an empty string; poster() and watermark() do
    // the same.
    const auto record = m_downloads ? m_downloads->record(m_materialId) : std::nullopt;
    return record ? record->title : QString();
}

QString OfflinePlayer::poster() const
{
    const auto record = m_downloads ? m_downloads->record(m_materialId) : std::nullopt;
    return record ? record->poster() : QString();
}

QString OfflinePlayer::watermark() const
{
    const auto record = m_downloads ? m_downloads->record(m_materialId) : std::nullopt;
    return record ? record->watermark : QString();
}

QCoro::Task<> OfflinePlayer::open()
{
    // The page can be destroyed while the key read is suspended, so members may be touched after
    // it only once this pointer has been checked.
    const QPointer<OfflinePlayer> self(this);
    Outcome outcome = Outcome::Unavailable;
    QString url;
    try {
        m_downloads->ensureLoaded();
        const std::optional<DownloadRecord> record = m_downloads->record(m_materialId);
        const std::shared_ptr<const OfflineStore> store = m_downloads->currentStore();
        if (record && record->ready()) {
            // No store counts as no key. (Not a conditional expression: g++ 12
            // destroys a temporary twice when co_await is one of its arms.)
            std::optional<QByteArray> key;
            if (store)
                key = co_await store->key(record->materialId);
            if (!self)
                co_return;
            if (key) {
                // Asked for before the outcome is set: if it throws, the outcome is still
                // Unavailable and the url empty.
                url = m_downloads->playUrl(*record);
                outcome = Outcome::Playing;
            } else {
                outcome = Outcome::KeyLost;
            }
        }
    } catch (const std::exception &error) {
        qDebug() << "Offline player:" << error.what();
    }
    // Checked again because an exception from the suspended key read skips the check above.
    if (!self)
        co_return;
    m_outcome = outcome;
    m_url = url;
    Q_EMIT changed();
}

} // namespace qv
