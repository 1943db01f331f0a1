/*
 * Turns a gzip-compressed tar held in memory into a checked list of entries, and writes such a
 * list out as a folder tree. Reading inflates the archive under a size cap, walks it in 512-byte
 * blocks and gives up at the first entry that breaks a rule. File entries hold only an offset and
 * a size into the unpacked bytes, which the package owns. Writing follows the order of the archive
 * and relies on the path and link checks made while reading, as it makes none of its own.
 */
#include "features/profile/update_archive.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <zlib.h>

#include <unistd.h>

namespace qv {

namespace {

constexpr qsizetype tarBlock = 512;

// The gzip member inflated, or none when it is broken, cut short or larger
// than `maxBytes`.
std::optional<QByteArray> archiveGunzip(QByteArrayView packed, qint64 maxBytes)
{
    // Zeroed so that zlib falls back to its own allocator and sees no input yet.
    z_stream stream{};
    // 16 + 15: gzip framing only, the largest window.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = uInt(packed.size());
    int result = Z_OK;
    char chunk[64 * 1024];
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR, which inflate gives when it can make no progress, leaves here too and so
        // counts as a failure.
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const qsizetype made = qsizetype(sizeof chunk - stream.avail_out);
        // Tested before appending, so `out` never grows past the cap; the error code set here only
        // leads to the empty return after the loop.
        if (out.size() + made > maxBytes) {
            result = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, made);
        if (result == Z_OK && made == 0 && stream.avail_in == 0) {
            // The input ended before the gzip member did.
            result = Z_DATA_ERROR;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// Reads a fixed-width text field up to its first NUL. A field filled to its last byte has no NUL
// and is taken whole, as with a name of exactly 100 bytes.
QByteArray archiveField(QByteArrayView header, qsizetype offset, qsizetype length)
{
    const QByteArrayView field = header.sliced(offset, length);
    const qsizetype end = field.indexOf('\0');
    return (end < 0 ? field : field.first(end)).toByteArray();
}

// An octal number field (NUL or blank ended); none for anything else,
// including the base-256 form of sizes past 8 GiB.
std::optional<qint64> archiveOctal(QByteArrayView header, qsizetype offset, qsizetype length)
{
    const QByteArray text = archiveField(header, offset, length).trimmed();
    // A blank field reads as zero, not as an error.
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    for (char digit : text) {
        // The bound is tested before multiplying, so the value stays below about 2^43 and cannot
        // overflow 64 bits.
        if (digit < '0' || digit > '7' || value > (qint64(1) << 40))
            return std::nullopt;
        // For "644" the value goes 6, 52, 420, which is 0644.
        value = value * 8 + (digit - '0');
    }
    return value;
}

bool archiveChecksumHolds(QByteArrayView header)
{
    const std::optional<qint64> stored = archiveOctal(header, 148, 8);
    if (!stored)
        return false;
    // The sum covers all 512 header bytes as unsigned values. The checksum's own eight bytes (148
    // to 155) count as blanks, because that is how the sum is defined; adding their real content
    // would never match.
    qint64 sum = 0;
    for (qsizetype i = 0; i < tarBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : quint8(header[i]);
    return sum == *stored;
}

// The values of a pax header's "path" and "linkpath" records.
QHash<QByteArray, QByteArray> archivePaxRecords(QByteArrayView data)
{
    QHash<QByteArray, QByteArray> records;
    qsizetype at = 0;
    while (at < data.size()) {
        const qsizetype space = data.indexOf(' ', at);
        // A malformed record ends the reading, and the records found before it are kept.
        if (space < 0)
            break;
        bool ok = false;
        const qsizetype length = data.sliced(at, space - at).toByteArray().toLongLong(&ok);
        // A length must cover at least its own digits, the blank and the closing newline; this
        // keeps the slice below from getting a negative size.
        if (!ok || length <= space - at + 1 || at + length > data.size())
            break;
        // The length counts the whole record, itself included. In "12 path=a/b" plus newline, the
        // blank is at 2, so the slice starts at 3 and takes 12 - 2 - 2 = 8 bytes: "path=a/b".
        const QByteArrayView record = data.sliced(space + 1, length - (space - at) - 2);
        const qsizetype equals = record.indexOf('=');
        // A key that comes again replaces its earlier value.
        if (equals > 0)
            records.insert(record.first(equals).toByteArray(), record.sliced(equals + 1).toByteArray());
        at += length;
    }
    return records;
}

} // namespace

// Rebuilds the name from its parts: "./a//b/" becomes "a/b". Any ".." is refused outright, even in
// "a/../b", which would stay inside the tree.
std::optional<QString> updateTreePath(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringList kept;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return std::nullopt;
        kept.append(part);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char('/'));
}

bool updateLinkTargetAllowed(const QString &target)
{
    // Without "..", a link can only lead down from its own folder, and so
    // can every link it passes through: the tree holds whatever it reaches.
    return !target.isEmpty() && !target.startsWith(QLatin1Char('/'))
        && !target.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

std::optional<UpdatePackage> readUpdatePackage(QByteArrayView tarGz, UpdateArchiveLimits limits)
{
    std::optional<QByteArray> unpacked = archiveGunzip(tarGz, limits.maxUnpackedBytes);
    if (!unpacked)
        return std::nullopt;
    UpdatePackage package;
    package.tar = std::move(*unpacked);
    // Taken after the move, so it views the bytes the package holds and the offsets recorded below
    // fit `content`.
    const QByteArrayView tar(package.tar);

    // Long names from an 'L', 'K' or 'x' entry wait here for the next real entry, which uses them
    // and clears both.
    std::optional<QByteArray> longName;
    std::optional<QByteArray> longLink;
    std::optional<int> build;
    bool ended = false;
    qsizetype at = 0;
    while (at + tarBlock <= tar.size()) {
        const QByteArrayView header = tar.sliced(at, tarBlock);
        // One block of zeros marks the end. Running out of bytes without meeting it leaves `ended`
        // false, so a tar cut exactly between two entries is still refused.
        if (header.count('\0') == tarBlock) {
            ended = true;
            break;
        }
        // Checked before the size is used, since a wrong size would send the walk to a false
        // header.
        if (!archiveChecksumHolds(header))
            return std::nullopt;
        const std::optional<qint64> size = archiveOctal(header, 124, 12);
        if (!size)
            return std::nullopt;
        const qsizetype dataAt = at + tarBlock;
        // The loop condition keeps `dataAt` within the archive, so the difference is not negative
        // and no sum can overflow.
        if (*size > tar.size() - dataAt)
            return std::nullopt;
        const QByteArrayView data = tar.sliced(dataAt, qsizetype(*size));
        // Data is padded to whole blocks: a size of 700 advances by (700 + 511) / 512 * 512 = 1024
        // bytes. This happens before the type is looked at, so every `continue` below lands on the
        // next header.
        at = dataAt + (qsizetype(*size) + tarBlock - 1) / tarBlock * tarBlock;

        const char type = header[156];
        if (type == 'L' || type == 'K') {
            const qsizetype end = data.indexOf('\0');
            (type == 'L' ? longName : longLink) = (end < 0 ? data : data.first(end)).toByteArray();
            continue;
        }
        if (type == 'x') {
            const QHash<QByteArray, QByteArray> records = archivePaxRecords(data);
            if (records.contains("path"))
                longName = records.value("path");
            if (records.contains("linkpath"))
                longLink = records.value("linkpath");
            continue;
        }
        if (type == 'g')
            continue;

        QByteArray name = archiveField(header, 0, 100);
        // The ustar prefix; GNU tar's own header keeps other fields there.
        if (header.sliced(257, 6) == QByteArrayView("ustar\0", 6)) {
            const QByteArray prefix = archiveField(header, 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
        }
        // A long name stands for the complete path, so it replaces the ustar prefix as well.
        if (longName)
            name = *longName;
        const QByteArray link = longLink ? *longLink : archiveField(header, 157, 100);
        longName.reset();
        longLink.reset();

        const std::optional<QString> path = updateTreePath(QString::fromUtf8(name));
        // The tree's own top folder ("./", as tar writes a folder packed
        // whole) names nothing to make.
        if (!path && type == '5' && !name.isEmpty()
            && QByteArray(name).replace('.', "").replace('/', "").isEmpty() && !name.contains(".."))
            continue;
        // The count is compared before appending, so exactly `maxEntries` entries still pass.
        if (!path || package.entries.size() >= limits.maxEntries)
            return std::nullopt;
        UpdateTreeEntry entry;
        entry.path = *path;
        // Tar marks a regular file with '0' or, in its oldest form, with NUL.
        if (type == '0' || type == '\0') {
            entry.kind = UpdateTreeEntry::Kind::File;
            entry.offset = dataAt;
            entry.size = data.size();
            // A mode that cannot be read leaves the file without execute rights and does not fail
            // the archive. Any one execute bit is enough: 0755 & 0111 is not zero, 0644 & 0111 is.
            const std::optional<qint64> mode = archiveOctal(header, 100, 8);
            entry.executable = mode && (*mode & 0111);
            // Compared after cleaning, so "./qv-build" counts and "bin/qv-build" does not. If the
            // file is listed twice, the later number stands.
            if (entry.path == QLatin1String("qv-build")) {
                bool ok = false;
                const int number = data.toByteArray().trimmed().toInt(&ok);
                if (!ok || number < 1)
                    return std::nullopt;
                build = number;
            }
        } else if (type == '5') {
            entry.kind = UpdateTreeEntry::Kind::Folder;
        } else if (type == '2') {
            entry.kind = UpdateTreeEntry::Kind::Link;
            entry.linkTarget = QString::fromUtf8(link);
            if (!updateLinkTargetAllowed(entry.linkTarget))
                return std::nullopt;
        } else {
            // Hard links, devices and pipes have no place in an install.
            return std::nullopt;
        }
        package.entries.append(entry);
    }
    if (!ended || !build)
        return std::nullopt;
    package.build = *build;
    return package;
}

bool writeUpdateTree(const UpdatePackage &package, const QString &folder)
{
    const QDir root(folder);
    if (!root.exists())
        return false;
    for (const UpdateTreeEntry &entry : package.entries) {
        const QString target = root.filePath(entry.path);
        if (entry.kind == UpdateTreeEntry::Kind::Folder) {
            if (!root.mkpath(entry.path))
                return false;
            continue;
        }
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        // The archive need not list a folder before the files in it, so missing parents are made
        // here.
        if (slash > 0 && !root.mkpath(entry.path.left(slash)))
            return false;
        if (entry.kind == UpdateTreeEntry::Kind::Link) {
            // Unlike a file, which is overwritten, a link whose name already exists makes this
            // call fail and ends the writing.
            if (::symlink(entry.linkTarget.toLocal8Bit().constData(), QFile::encodeName(target).constData())
                != 0)
                return false;
            continue;
        }
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArrayView bytes = package.content(entry);
        // QFile buffers its writes, so a full disk may show only at the flush; without it the
        // error would go unreported.
        if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
            return false;
        QFile::Permissions permissions
            = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (entry.executable)
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // Set explicitly after the content is written, so the result does not depend on the
        // process's umask.
        if (!file.setPermissions(permissions))
            return false;
    }
    return true;
}

} // namespace qv
