#pragma once

#include "downloads/download_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <stdexcept>

namespace qv {

class KeyValueStore;
struct OfflineVideo;

// The offline store could not read or write its folders.
class OfflineStoreException : public std::runtime_error
{
public:
    explicit OfflineStoreException(const QString &message) : std::runtime_error(message.toStdString()) { }
};

// A stored download's playlist: the rendition's media playlist as the backend
// sent it, and the key address its key tag names.
struct StoredPlaylist
{
    QString playlist;
    QString keyUri;
};

// The downloads of one student in one coaching, under the offline root:
//   root / owner / folder(materialId) / meta.json, playlist.m3u8, s<N>.ts
// Folder and owner names are the hexadecimal UTF-8 of the ids, so that two
// different ids never share a folder on any file system; the content key
// lives in the secure store under `keyName`. Records are replaced whole by
// rename, so a reader never sees half of one.
class OfflineStore
{
public:
    // Asked for the offline root each time a path is built.
    using Root = std::function<QString()>;

    // `keys` must outlive the store.
    OfflineStore(Root root, QString owner, KeyValueStore &keys);

    static QString ownerOf(const QString &coachingCode, const QString &studentId);
    static QString keyName(const QString &owner, const QString &materialId);
    // The folder name of a material. Throws std::invalid_argument for an
    // empty id (it would name the owner's own folder).
    static QString folderName(const QString &materialId);

    const QString &owner() const { return m_owner; }
    QString ownerDir() const;
    QString dirOf(const QString &materialId) const;
    QString segmentFile(const QString &materialId, qint64 index) const;

    // Starts the download afresh: an empty folder with the playlist file,
    // the key in the secure store, and the record. Throws
    // OfflineStoreException (disk) or StoreWriteException (secure store).
    QCoro::Task<> create(OfflineVideo video, DownloadRecord record) const;
    // Replaces the record file; writes nothing when the folder is gone (a
    // deleted download is not brought back). Throws OfflineStoreException.
    void save(const DownloadRecord &record) const;
    // Every download of this owner in the file system's order. A folder
    // whose record cannot be read is listed as damaged, so it can be
    // deleted; a folder without a record (a creation cut short) is not.
    // Throws OfflineStoreException when the owner folder exists but cannot
    // be read.
    QList<DownloadRecord> load() const;
    // None when the playlist file is missing or unreadable.
    std::optional<StoredPlaylist> playlist(const QString &materialId) const;
    // The key bytes; none when missing or not base64.
    QCoro::Task<std::optional<QByteArray>> key(QString materialId) const;
    // Removes the folder and the key, each whether or not the other exists.
    QCoro::Task<> remove(QString materialId) const;

private:
    Root m_root;
    QString m_owner;
    KeyValueStore *m_keys;
};

} // namespace qv
