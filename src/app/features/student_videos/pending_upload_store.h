#pragma once

#include "features/student_videos/pending_upload.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class KeyValueStore;

// The unfinished uploads, kept as one JSON list in the secure store under
// `StoreKeys::videoUploads()`. Read once; afterwards the list in memory is
// the truth and every change is written through one queue, in order, so
// that runs of different videos changing it at the same time keep each
// other's parts. It is therefore the key's only writer while it lives: an
// upload added to the key meanwhile would be written over.
//
// A stored element that cannot be read costs only itself (it is logged and
// left out, and gone at the next write); text that is not a JSON list gives
// no uploads and stays as it is until something is written.
class PendingUploadStore : public QObject
{
    Q_OBJECT

public:
    // `store` must outlive this object; `now` stands in for an unreadable
    // start time.
    PendingUploadStore(KeyValueStore &store, std::function<QDateTime()> now);

    QCoro::Task<QList<PendingUpload>> load();
    // Puts `upload` in place of the stored one of its video; writes nothing
    // when none is stored (a cancelled or finished upload is never written
    // back). True when it was stored.
    QCoro::Task<bool> replace(PendingUpload upload);
    // Leaves the uploads of this video out.
    QCoro::Task<> remove(QString videoId);

Q_SIGNALS:
    // A write of the list ended (kept or refused).
    void wrote();

private:
    QCoro::Task<> ensureRead();
    QCoro::Task<> persist();

    KeyValueStore *m_store;
    std::function<QDateTime()> m_now;
    QList<PendingUpload> m_list;
    bool m_read = false;
    bool m_reading = false;
    bool m_writing = false;
    quint64 m_changes = 0;
    quint64 m_written = 0;
};

} // namespace qv
