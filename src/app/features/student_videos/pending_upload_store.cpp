#include "features/student_videos/pending_upload_store.h"

#include "features/student_videos/video_upload_logging.h"
#include "session/key_value_store.h"
#include "session/store_keys.h"
#include "json/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QCoroSignal>

namespace qv {

PendingUploadStore::PendingUploadStore(KeyValueStore &store, std::function<QDateTime()> now)
    : m_store(&store), m_now(std::move(now))
{ }

QCoro::Task<> PendingUploadStore::ensureRead()
{
    // Several runs may ask at once at a start: one reads, the others wait
    // for it.
    while (m_reading)
        co_await qCoro(this, &PendingUploadStore::wrote);
    if (m_read)
        co_return;
    m_reading = true;
    QCoro::Task<std::optional<QString>> reading = m_store->read(StoreKeys::videoUploads());
    const std::optional<QString> stored = co_await std::move(reading);
    m_read = true;
    m_reading = false;
    if (stored && !stored->isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
        if (!document.isArray()) {
            qCDebug(lcVideoUpload) << "Stored uploads: not a JSON list";
        } else {
            const QJsonArray list = document.array();
            for (qsizetype index = 0; index < list.size(); ++index) {
                // One upload that cannot be read costs only itself: the
                // others go on sending.
                try {
                    if (!list[index].isObject())
                        throw PendingUploadFormatException("not an object");
                    const PendingUpload upload = PendingUpload::fromJson(list[index].toObject(), m_now());
                    if (std::none_of(m_list.cbegin(), m_list.cend(),
                            [&upload](const PendingUpload &kept) { return kept.videoId == upload.videoId; }))
                        m_list.append(upload);
                } catch (const PendingUploadFormatException &broken) {
                    qCDebug(lcVideoUpload).noquote() << QStringLiteral("Stored upload %1 skipped: %2")
                                                            .arg(index)
                                                            .arg(QLatin1String(broken.what()));
                }
            }
        }
    }
    Q_EMIT wrote();
}

QCoro::Task<QList<PendingUpload>> PendingUploadStore::load()
{
    QCoro::Task<> reading = ensureRead();
    co_await std::move(reading);
    // A copy: QCoro moves from what `co_return` names, members too.
    QList<PendingUpload> list = m_list;
    co_return list;
}

QCoro::Task<bool> PendingUploadStore::replace(PendingUpload upload)
{
    QCoro::Task<> reading = ensureRead();
    co_await std::move(reading);
    const auto found = std::find_if(m_list.begin(), m_list.end(),
        [&upload](const PendingUpload &kept) { return kept.videoId == upload.videoId; });
    if (found == m_list.end())
        co_return false;
    *found = std::move(upload);
    QCoro::Task<> writing = persist();
    co_await std::move(writing);
    co_return true;
}

QCoro::Task<> PendingUploadStore::remove(QString videoId)
{
    QCoro::Task<> reading = ensureRead();
    co_await std::move(reading);
    const qsizetype removed
        = m_list.removeIf([&videoId](const PendingUpload &kept) { return kept.videoId == videoId; });
    if (removed > 0) {
        QCoro::Task<> writing = persist();
        co_await std::move(writing);
    }
}

QCoro::Task<> PendingUploadStore::persist()
{
    // Each change asks for a write of the whole list as it is when the write
    // begins; a change made during a write is taken by the next one.
    const quint64 wanted = ++m_changes;
    if (m_writing) {
        while (m_written < wanted)
            co_await qCoro(this, &PendingUploadStore::wrote);
        co_return;
    }
    m_writing = true;
    while (m_written < m_changes) {
        const quint64 taking = m_changes;
        QList<QByteArray> items;
        for (const PendingUpload &upload : std::as_const(m_list))
            items.append(upload.toJsonText());
        const std::optional<QString> text
            = items.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(jsonText::array(items)));
        try {
            QCoro::Task<> writing = m_store->write(StoreKeys::videoUploads(), text);
            co_await std::move(writing);
        } catch (const StoreWriteException &refused) {
            // The list in memory goes on; the next change writes it again.
            qCDebug(lcVideoUpload) << "Stored uploads not written:" << refused.what();
        }
        m_written = taking;
        Q_EMIT wrote();
    }
    m_writing = false;
}

} // namespace qv
