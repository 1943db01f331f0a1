/*
 * Keeps downloads as folders on disk and their content keys in a separate key-value store.
 * create() lays down the playlist file, then the key, then the record; load() lists only folders
 * that have a record, so that order decides when a download becomes visible. Folder names are
 * reversible hex, which lets load() recover an id even when the record is damaged. The object
 * holds no cache: each call goes to the disk or the key store.
 */
#include "downloads/offline_store.h"

#include "api/live_models.h"
#include "session/key_value_store.h"
#include "json/json_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// "a/b" becomes "612f62": only digits and lower-case letters, so neither separators nor letter
// case can matter to the file system.
QString hexOf(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

// The id a folder name stands for; none for a name this store did not make.
std::optional<QString> idOfFolder(const QString &name)
{
    // Each byte gives two digits, so an odd length cannot come from hexOf().
    if (name.isEmpty() || name.size() % 2 != 0)
        return std::nullopt;
    for (const QChar c : name) {
        // Checked by hand because QByteArray::fromHex() skips invalid characters and would turn a
        // foreign name into some id. Upper case is refused too, as toHex() writes lower case.
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    }
    return QString::fromUtf8(QByteArray::fromHex(name.toLatin1()));
}

void writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it on commit; when any step fails, the
    // earlier file keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw OfflineStoreException(u"Could not write "_s + path + u": "_s + file.errorString());
}

} // namespace

OfflineStore::OfflineStore(Root root, QString owner, KeyValueStore &keys)
    : m_root(std::move(root)), m_owner(std::move(owner)), m_keys(&keys)
{ }

QString OfflineStore::ownerOf(const QString &coachingCode, const QString &studentId)
{
    // '-' is no hex digit, so the pair stays unambiguous: "ab" and "c" give "6162-63", "a" and
    // "bc" give "61-6263".
    return hexOf(coachingCode) + u'-' + hexOf(studentId);
}

QString OfflineStore::keyName(const QString &owner, const QString &materialId)
{
    return u"offline-key/"_s + owner + u'/' + materialId;
}

QString OfflineStore::folderName(const QString &materialId)
{
    if (materialId.isEmpty())
        throw std::invalid_argument("A download needs a material id");
    return hexOf(materialId);
}

QString OfflineStore::ownerDir() const
{
    return m_root() + u'/' + m_owner;
}

QString OfflineStore::dirOf(const QString &materialId) const
{
    return ownerDir() + u'/' + folderName(materialId);
}

QString OfflineStore::segmentFile(const QString &materialId, qint64 index) const
{
    return dirOf(materialId) + u"/s"_s + QString::number(index) + u".ts"_s;
}

QCoro::Task<> OfflineStore::create(OfflineVideo video, DownloadRecord record) const
{
    const QString dir = dirOf(video.materialId);
    QDir folder(dir);
    // Leftovers of an earlier attempt, old segments included, must go before the new playlist is
    // written, or they could be served under it.
    if (folder.exists() && !folder.removeRecursively())
        throw OfflineStoreException(u"Could not empty "_s + dir);
    if (!QDir().mkpath(dir))
        throw OfflineStoreException(u"Could not create "_s + dir);
    // Despite its name the file holds a JSON object with both texts, which playlist() reads back.
    writeWhole(dir + u"/playlist.m3u8"_s,
        jsonText::Object().add(u"playlist"_s, video.playlist).add(u"keyUri"_s, video.keyUri).text());
    const QString materialId = video.materialId;
    const QString key = video.key;
    co_await m_keys->write(keyName(m_owner, materialId), key);
    // Last, so that a failed key write leaves a folder load() passes over. If the folder was
    // removed during that write, save() writes nothing.
    save(record);
}

void OfflineStore::save(const DownloadRecord &record) const
{
    const QString dir = dirOf(record.materialId);
    if (!QFileInfo(dir).isDir())
        return;
    writeWhole(dir + u"/meta.json"_s, record.toJsonText());
}

QList<DownloadRecord> OfflineStore::load() const
{
    const QString dir = ownerDir();
    const QFileInfo info(dir);
    // A folder that does not exist means no downloads yet; one that exists but cannot be read is
    // an error, so the two are not confused.
    if (!info.exists())
        return {};
    // On Unix, opening files inside a folder needs its execute permission besides read permission.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        throw OfflineStoreException(u"Cannot read "_s + dir);
    QList<DownloadRecord> records;
    const QStringList folders = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : folders) {
        const std::optional<QString> materialId = idOfFolder(name);
        if (!materialId || materialId->isEmpty())
            continue;
        QFile meta(dir + u'/' + name + u"/meta.json"_s);
        if (!meta.exists())
            continue;
        // Failures are caught per folder, so one bad record does not hide the others.
        try {
            if (!meta.open(QIODevice::ReadOnly))
                throw std::runtime_error("unreadable");
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(meta.readAll(), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                throw std::runtime_error("not a JSON object");
            DownloadRecord record = DownloadRecord::fromJson(document.object());
            // The folder name decides the identity. A record copied in from another folder is
            // listed as damaged under this folder's id, so deleting it removes this folder.
            if (record.materialId != *materialId)
                throw std::runtime_error("another material's record");
            records.append(std::move(record));
        } catch (const std::exception &) {
            records.append(DownloadRecord::damagedOne(*materialId));
        }
    }
    return records;
}

std::optional<StoredPlaylist> OfflineStore::playlist(const QString &materialId) const
{
    QFile file(dirOf(materialId) + u"/playlist.m3u8"_s);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Broken JSON gives an empty object, whose values are not strings, and so ends as none below.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue playlist = json.value(u"playlist"_s);
    const QJsonValue keyUri = json.value(u"keyUri"_s);
    if (!playlist.isString() || !keyUri.isString())
        return std::nullopt;
    return StoredPlaylist{playlist.toString(), keyUri.toString()};
}

QCoro::Task<std::optional<QByteArray>> OfflineStore::key(QString materialId) const
{
    const std::optional<QString> text = co_await m_keys->read(keyName(m_owner, materialId));
    if (!text)
        co_return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Empty text decodes without error to zero bytes, so it needs its own test to count as no key.
    if (!decoded || text->isEmpty())
        co_return std::nullopt;
    co_return std::move(*decoded);
}

QCoro::Task<> OfflineStore::remove(QString materialId) const
{
    // The folder goes first: if that fails, the exception leaves the key in place.
    QDir folder(dirOf(materialId));
    if (folder.exists() && !folder.removeRecursively())
        throw OfflineStoreException(u"Could not delete "_s + folder.path());
    co_await m_keys->write(keyName(m_owner, materialId), std::nullopt);
}

} // namespace qv
