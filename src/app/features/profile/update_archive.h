#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// One entry of an update package's tree.
struct UpdateTreeEntry
{
    enum class Kind { File, Folder, Link };
    Kind kind = Kind::File;
    // Relative to the tree, "/" between the names, no "." or "..".
    QString path;
    // A file's bytes, as a range of the package's unpacked archive.
    qsizetype offset = 0;
    qsizetype size = 0;
    // A link's target: relative, without "..".
    QString linkTarget;
    bool executable = false;
};

// A new install tree as the package carries it, and the build it is. The
// build is the whole number in the tree's top-level file "qv-build".
struct UpdatePackage
{
    int build = 0;
    QByteArray tar;
    QList<UpdateTreeEntry> entries;

    QByteArrayView content(const UpdateTreeEntry &entry) const
    {
        return QByteArrayView(tar).sliced(entry.offset, entry.size);
    }
};

struct UpdateArchiveLimits
{
    qint64 maxUnpackedBytes = qint64(1) << 30;
    int maxEntries = 100000;
};

// Reads a gzip-compressed tar (ustar, with GNU and pax long names). None
// unless the whole archive is sound and every entry stays inside the tree:
// only files, folders and links, no absolute name and no "..", links only to
// relative targets without "..", a build in "qv-build" of at least 1, and the
// unpacked size and the number of entries within `limits`. Nothing is
// written anywhere.
std::optional<UpdatePackage> readUpdatePackage(QByteArrayView tarGz, UpdateArchiveLimits limits = {});

// Writes the tree of `package` into `folder`, which must exist; files get
// 0755 when the archive marks them executable, 0644 otherwise. False at the
// first failure (what was written stays for the caller to remove).
bool writeUpdateTree(const UpdatePackage &package, const QString &folder);

// An archive member's name as a path inside the tree ("./" and "." left
// out), or none when it leaves the tree or names nothing.
std::optional<QString> updateTreePath(const QString &name);
// Whether a link may point at `target`: a relative path without "..".
bool updateLinkTargetAllowed(const QString &target);

} // namespace qv
