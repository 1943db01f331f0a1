/*
 * Checks how an update archive is read and unpacked, using small packages built in memory and one
 * packed by the system's tar. Compressed bytes go through readUpdatePackage(), which gives a
 * package with its build number and entries, or nothing at all if anything in it is refused. The
 * package then answers for the content of an entry, and writeUpdateTree() puts the tree on disk.
 * Names and link targets have their own checks, tested first, because they keep entries inside the
 * target folder.
 */
#include "features/profile/update_archive.h"
#include "print_qstring.h"
#include "update_package_maker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

TEST(UpdateTreePath, KeepsNamesInsideTheTree)
{
    const struct
    {
        QString name;
        std::optional<QString> path;
    } cases[] = {
        {u"bin/lumenpad-quorvel"_s, u"bin/lumenpad-quorvel"_s},
        {u"./lib//libq.so"_s, u"lib/libq.so"_s},
        {u"share/"_s, u"share"_s},
        {u"a..b"_s, u"a..b"_s},
        {u"../evil"_s, std::nullopt},
        {u"bin/../../evil"_s, std::nullopt},
        {u"/etc/passwd"_s, std::nullopt},
        {u"./"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(updateTreePath(c.name), c.path) << qPrintable(c.name);

    const struct
    {
        QString target;
        bool allowed;
    } links[] = {
        {u"libq.so.1.0"_s, true},
        {u"plugins/libq.so"_s, true},
        {u"../lib/libq.so"_s, false},
        {u"/usr/lib/libq.so"_s, false},
        {u""_s, false},
    };
    for (const auto &c : links)
        EXPECT_EQ(updateLinkTargetAllowed(c.target), c.allowed) << qPrintable(c.target);
}

TEST(UpdatePackage, ReadsASoundTreeAndItsBuild)
{
    const std::optional<UpdatePackage> package
        = readUpdatePackage(gzipOf(tarOf(installTreeOf(58, "/dev/null"))));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->build, 58);
    QStringList paths;
    for (const UpdateTreeEntry &entry : package->entries)
        paths.append(entry.path);
    // Entries keep the archive's order, and the build file is listed among them.
    EXPECT_EQ(paths,
        (QStringList{u"qv-build"_s, u"bin"_s, u"bin/lumenpad-quorvel"_s, u"lib/libquorvel.so.1.0"_s,
            u"lib/libquorvel.so.1"_s}));

    QList<TarEntry> longName = installTreeOf(58, "/dev/null");
    // 6 + 120 + 5 = 131 bytes, past the 100 that a tar header's name field holds.
    const QByteArray deep = "share/" + QByteArray(120, 'd') + "/file";
    // GNU's way to carry a long name: an 'L' entry holds it in full, ended by a zero byte, and
    // applies to the entry after it. That one's own name is cut to 100 bytes, so the reader must
    // prefer the longer one.
    longName.append({"././@LongLink", 'L', deep + '\0', {}, 0644});
    longName.append({deep.left(100), '0', "deep", {}, 0644});
    const std::optional<UpdatePackage> withLong = readUpdatePackage(gzipOf(tarOf(longName)));
    ASSERT_TRUE(withLong);
    EXPECT_EQ(withLong->entries.last().path, QString::fromLatin1(deep));
    EXPECT_EQ(withLong->content(withLong->entries.last()), "deep");
}

TEST(UpdatePackage, ReadsWhatGnuTarPacks)
{
    // A tree packed whole, as the release is: its "./" top, a link, a name
    // past 100 characters (GNU's long-name entry) and an executable.
    QTemporaryDir folder;
    const QString tree = folder.filePath(u"tree"_s);
    const QString deep = u"share/"_s + QString(120, u'd');
    ASSERT_TRUE(QDir().mkpath(tree + u"/bin"_s) && QDir().mkpath(tree + u"/"_s + deep));
    // The file closes when the lambda returns, so its bytes are on disk before tar runs. Folders
    // must exist by then, as opening a file does not make them.
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QFile file(tree + u"/"_s + path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(u"qv-build"_s, "58\n") && write(u"bin/lumenpad-quorvel"_s, "#!/bin/sh\n")
        && write(u"lib.so.1.0"_s, "lib") && write(deep + u"/file"_s, "deep"));
    QFile(tree + u"/bin/lumenpad-quorvel"_s)
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(u"lib.so.1.0"_s, tree + u"/lib.so.1"_s));
    QProcess tar;
    // Packing "." from inside the tree gives names that begin with "./", while the lookups below
    // use paths without it. The test needs a tar program on the machine.
    tar.start(u"tar"_s, {u"-C"_s, tree, u"-czf"_s, folder.filePath(u"package.tar.gz"_s), u"."_s});
    ASSERT_TRUE(tar.waitForFinished(30000) && tar.exitCode() == 0);
    QFile packed(folder.filePath(u"package.tar.gz"_s));
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));

    const std::optional<UpdatePackage> package = readUpdatePackage(packed.readAll());
    ASSERT_TRUE(package);
    EXPECT_EQ(package->build, 58);
    // Looked up by path, since tar takes files in whatever order the folder lists them.
    QHash<QString, UpdateTreeEntry> byPath;
    for (const UpdateTreeEntry &entry : package->entries)
        byPath.insert(entry.path, entry);
    EXPECT_TRUE(byPath.value(u"bin/lumenpad-quorvel"_s).executable);
    EXPECT_EQ(byPath.value(u"lib.so.1"_s).linkTarget, u"lib.so.1.0"_s);
    ASSERT_TRUE(byPath.contains(deep + u"/file"_s));
    EXPECT_EQ(package->content(byPath.value(deep + u"/file"_s)), "deep");
}

TEST(UpdatePackage, RefusesTheWholeArchiveForOneBadEntry)
{
    const struct
    {
        const char *why;
        TarEntry extra;
    } cases[] = {
        {"a name with ..", {"lib/../../evil", '0', "x", {}, 0644}},
        {"an absolute name", {"/tmp/evil", '0', "x", {}, 0644}},
        {"a link out of the tree", {"lib/out", '2', {}, "../../etc", 0777}},
        {"a link to an absolute place", {"lib/abs", '2', {}, "/etc/passwd", 0777}},
        {"a hard link", {"lib/hard", '1', {}, "qv-build", 0644}},
        {"a device", {"dev/null", '3', {}, {}, 0644}},
        {"a build of 0", {"qv-build", '0', "0", {}, 0644}},
    };
    for (const auto &c : cases) {
        // Each case adds one entry to a tree that reads well without it, so the refusal comes from
        // that entry.
        QList<TarEntry> entries = installTreeOf(58, "/dev/null");
        entries.append(c.extra);
        EXPECT_FALSE(readUpdatePackage(gzipOf(tarOf(entries)))) << c.why;
    }

    QList<TarEntry> noBuild = installTreeOf(58, "/dev/null");
    // The build file is the first entry of the tree.
    noBuild.removeFirst();
    EXPECT_FALSE(readUpdatePackage(gzipOf(tarOf(noBuild)))) << "no build";
    EXPECT_FALSE(readUpdatePackage(QByteArray())) << "empty";
    EXPECT_FALSE(readUpdatePackage(tarOf(installTreeOf(58, "/dev/null")))) << "not compressed";
    const QByteArray whole = gzipOf(tarOf(installTreeOf(58, "/dev/null")));
    EXPECT_FALSE(readUpdatePackage(whole.first(whole.size() / 2))) << "cut short";
    // Each limit is tried with the other set wide. Five entries need five headers of 512 bytes,
    // 2560 in all, which is already past 2048; and five entries are more than the 3 allowed next.
    EXPECT_FALSE(readUpdatePackage(whole, {.maxUnpackedBytes = 2048, .maxEntries = 100})) << "too large";
    EXPECT_FALSE(readUpdatePackage(whole, {.maxUnpackedBytes = qint64(1) << 30, .maxEntries = 3}))
        << "too many";
}

TEST(UpdatePackage, WritesItsTreeWithModesAndLinks)
{
    const std::optional<UpdatePackage> package
        = readUpdatePackage(gzipOf(tarOf(installTreeOf(58, "/dev/null"))));
    ASSERT_TRUE(package);
    QTemporaryDir folder;
    ASSERT_TRUE(writeUpdateTree(*package, folder.path()));
    const QFileInfo program(folder.filePath(u"bin/lumenpad-quorvel"_s));
    EXPECT_TRUE(program.isExecutable());
    // The mode is set per file: the program can be run, the library beside it cannot.
    EXPECT_FALSE(QFileInfo(folder.filePath(u"lib/libquorvel.so.1.0"_s)).isExecutable());
    const QFileInfo link(folder.filePath(u"lib/libquorvel.so.1"_s));
    EXPECT_TRUE(link.isSymLink());
    // symLinkTarget() gives an absolute path, so the expected value is built from the folder.
    EXPECT_EQ(link.symLinkTarget(), folder.filePath(u"lib/libquorvel.so.1.0"_s));
    // Reading through the link shows that it leads to the library's bytes and does not dangle.
    QFile library(link.filePath());
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    EXPECT_EQ(library.readAll(), "library 58");
}
