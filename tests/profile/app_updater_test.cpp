/*
 * Drives DesktopAppUpdater from the feed check to the swapped install, with https on loopback, an
 * install tree in a temporary folder and the update script run by a child process. SetUp writes
 * build 57 and dependencies() points an updater at it; serve or servePackage sets the answers
 * before installAfterCheck calls check and then install. The callbacks record what was started,
 * quit or opened in the fixture's fields, and the tests compare these with the files on disk. The
 * last test leaves out the updater and runs the script by itself.
 */
#include "await_task.h"
#include "eventually.h"
#include "features/profile/app_updater.h"
#include "features/profile/update_archive.h"
#include "features/profile/update_install_place.h"
#include "features/profile/update_script.h"
#include "fixture_server.h"
#include "print_qstring.h"
#include "update_package_maker.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// A file that can't be opened gives an empty array, just as an empty file does, so a later
// comparison with expected text fails and nothing crashes.
QByteArray updaterTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An https server on loopback with a test certificate that this process
// trusts while the test runs; a per-user install of build 57 in a
// temporary folder; an updater of build 57 over both.
class AppUpdaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString data = QStringLiteral(QV_TEST_DATA_DIR "/updater/");
        const QSslCertificate certificate
            = QSslCertificate::fromData(updaterTestFile(data + u"loopback-cert.pem"_s)).value(0);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(QSslKey(updaterTestFile(data + u"loopback-key.pem"_s), QSsl::Ec));
        server = std::make_unique<FixtureServer>(tls);
        // Saved before the certificate is added, so that TearDown can put back a default that does
        // not trust it. The default counts for the whole process and would otherwise carry over
        // into later tests.
        m_trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_trusted;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);

        install = home.filePath(u"quorvel"_s);
        startedFile = home.filePath(u"started"_s);
        ASSERT_TRUE(QDir().mkpath(install));
        // The old install goes through readUpdatePackage and writeUpdateTree, the same steps a
        // package takes, so a fault in either stops the test here and not halfway through an
        // update.
        const std::optional<UpdatePackage> old
            = readUpdatePackage(gzipOf(tarOf(installTreeOf(57, QFile::encodeName(startedFile)))));
        ASSERT_TRUE(old && writeUpdateTree(*old, install));
    }

    void TearDown() override { QSslConfiguration::setDefaultConfiguration(m_trusted); }

    // Each call gives new dependencies, but their callbacks write to the same fixture fields. A
    // test that makes several updaters therefore still sees the records of the earlier ones unless
    // it clears them.
    DesktopAppUpdater::Dependencies dependencies()
    {
        DesktopAppUpdater::Dependencies deps;
        deps.http = &http;
        deps.feed = QUrl(server->baseUrl() + u"/linux/update.json"_s);
        deps.publicKey = key.publicKey();
        deps.ourBuild = 57;
        deps.executablePath = install + u"/bin/lumenpad-quorvel"_s;
        // No process has this id: the script need not wait.
        deps.processId = INT_MAX;
        deps.stagingParent = home.filePath(u"cache"_s);
        // The script runs to its end inside this call, for up to 60 seconds, so the swapped files
        // can be checked as soon as install returns. The true result says nothing about how the
        // script ended; that is in scriptStatus.
        deps.startDetached = [this](const QString &program, const QStringList &arguments) {
            started.append(arguments);
            QProcess script;
            script.start(program, arguments);
            script.waitForFinished(60000);
            scriptStatus = script.exitCode();
            return true;
        };
        deps.quit = [this](int code) { quits.append(code); };
        deps.openLink = [this](QUrl address) -> QCoro::Task<bool> {
            opened.append(address);
            co_return true;
        };
        return deps;
    }

    // The feed offers build 58; the package and its signature answer as given.
    void serve(const std::function<FixtureServer::Answer(const QString &path)> &files)
    {
        // The handler keeps its own copy of files, since it is called long after serve has
        // returned. The feed's address is built from the server's own base, so the package comes
        // over the same https server.
        server->setHandler([this, files](const FixtureServer::Request &request) {
            if (request.path == u"/linux/update.json")
                return FixtureServer::Answer::raw(200,
                    R"({"build": 58, "url": ")" + server->baseUrl().toUtf8()
                        + R"(/linux/quorvel-58.tar.gz"})");
            return files(request.path);
        });
    }

    void servePackage(const QByteArray &package, const QByteArray &signature)
    {
        serve([package, signature](const QString &path) {
            if (path == u"/linux/quorvel-58.tar.gz")
                return FixtureServer::Answer::raw(200, package);
            if (path == u"/linux/quorvel-58.tar.gz.sig")
                return FixtureServer::Answer::raw(200, signature);
            return FixtureServer::Answer::raw(404, {});
        });
    }

    // The extra entries follow a complete install tree, so a bad entry sits in an archive that is
    // otherwise good.
    QByteArray packageOf(int build, QList<TarEntry> extra = {})
    {
        QList<TarEntry> entries = installTreeOf(build, QFile::encodeName(startedFile));
        entries.append(extra);
        return gzipOf(tarOf(entries));
    }

    // install acts only on a build that check has found, so the order is fixed. A wrong check
    // result is reported but does not end the helper: install is still called.
    bool installAfterCheck(DesktopAppUpdater &updater)
    {
        EXPECT_EQ(awaitTask(updater.check()), UpdateCheck::Available);
        return awaitTask(updater.install());
    }

    // The path is a link inside the tree, so this reads whichever library the link leads to:
    // "library 57" before a swap and "library 58" after one.
    QString installedLibrary() const
    {
        return QString::fromUtf8(updaterTestFile(install + u"/lib/libquorvel.so.1"_s));
    }

    QNetworkAccessManager http;
    std::unique_ptr<FixtureServer> server;
    TestSigningKey key;
    QTemporaryDir home;
    QString install;
    QString startedFile;
    QList<QStringList> started;
    // The value -1 means that no script has been run yet.
    int scriptStatus = -1;
    QList<int> quits;
    QList<QUrl> opened;

private:
    QSslConfiguration m_trusted;
};

TEST_F(AppUpdaterTest, CheckReadsTheFeedOverHttps)
{
    // A fractional build counts by its whole part: 57.9 is 57, which is not newer than our 57. An
    // http address, a build given as text, a 404 status and a closed connection each make the
    // check Unavailable, even where the body offers 58.
    const struct
    {
        FixtureServer::Answer answer;
        UpdateCheck check;
    } cases[] = {
        {FixtureServer::Answer::raw(200, R"({"build": 57.9, "url": "https://dl.example/q.tar.gz"})"),
            UpdateCheck::UpToDate},
        {FixtureServer::Answer::raw(200, R"({"build": 58, "url": "https://dl.example/q.tar.gz"})"),
            UpdateCheck::Available},
        {FixtureServer::Answer::raw(200, R"({"build": 58, "url": "http://dl.example/q.tar.gz"})"),
            UpdateCheck::Unavailable},
        {FixtureServer::Answer::raw(200, R"({"build": "58", "url": "https://dl.example/q.tar.gz"})"),
            UpdateCheck::Unavailable},
        {FixtureServer::Answer::raw(404, R"({"build": 58, "url": "https://dl.example/q.tar.gz"})"),
            UpdateCheck::Unavailable},
        {FixtureServer::Answer::close(), UpdateCheck::Unavailable},
    };
    for (const auto &c : cases) {
        DesktopAppUpdater updater(dependencies());
        server->enqueue(c.answer);
        EXPECT_EQ(awaitTask(updater.check()), c.check) << c.answer.body.constData();
        EXPECT_EQ(updater.downloadAddress().isEmpty(), c.check != UpdateCheck::Available);
    }
    // Asserted first because first() must not be called on an empty list.
    ASSERT_FALSE(server->requests().isEmpty());
    EXPECT_EQ(server->requests().first().path, u"/linux/update.json"_s);
}

TEST_F(AppUpdaterTest, AGoodPackageSwapsTheInstallAndStartsIt)
{
    const QByteArray package = packageOf(58);
    servePackage(package, key.sign(package));
    DesktopAppUpdater updater(dependencies());
    EXPECT_TRUE(installAfterCheck(updater));

    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(scriptStatus, 0);
    EXPECT_EQ(quits, QList<int>{0});
    EXPECT_EQ(installedLibrary(), u"library 58"_s);
    EXPECT_TRUE(QFileInfo(install + u"/lib/libquorvel.so.1"_s).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(install + u".old"_s));
    // The staging folder was private and is gone with the swap.
    const QString staging = started.first().last();
    // The staging folder is the last argument of the script, which is how the test learns its
    // path. The script removes that folder itself, although it was started from it.
    EXPECT_TRUE(staging.startsWith(home.filePath(u"cache/qv-update-"_s)));
    EXPECT_FALSE(QFileInfo::exists(staging));
    // The marker is polled for because the started program may write it after the script has
    // ended.
    ASSERT_TRUE(eventually([this] { return updaterTestFile(startedFile).contains("started 58"); }));
}

TEST_F(AppUpdaterTest, NothingStartsUnlessThePackageIsSignedSoundAndNewer)
{
    const QByteArray good = packageOf(58);
    // Seen from the install folder this path climbs out of it: quorvel/lib/../../evil is evil in
    // the home folder, the file looked for below.
    const QByteArray escaping = packageOf(58, {{"lib/../../evil", '0', "x", {}, 0644}});
    const QByteArray older = packageOf(57);
    TestSigningKey stranger;
    // The empty, escaping and older packages carry valid signatures, so those rows are refused for
    // the package alone. The other rows serve the good package and are refused for the signature
    // alone. In the last row the feed still offers 58 while the package holds 57, so the build
    // inside the package decides.
    const struct
    {
        const char *why;
        QByteArray package;
        std::optional<QByteArray> signature;
    } cases[] = {
        {"an empty body", QByteArray(), key.sign(QByteArray())},
        {"an entry with ..", escaping, key.sign(escaping)},
        {"a bad signature", good, key.sign(good + "x")},
        {"another key's signature", good, stranger.sign(good)},
        {"a signature cut short", good, key.sign(good).left(63)},
        {"no signature", good, std::nullopt},
        {"an older signed build", older, key.sign(older)},
    };
    for (const auto &c : cases) {
        serve([&c](const QString &path) {
            if (path == u"/linux/quorvel-58.tar.gz")
                return FixtureServer::Answer::raw(200, c.package);
            // A row without a signature falls through to the 404 below, while its package is still
            // served.
            if (path == u"/linux/quorvel-58.tar.gz.sig" && c.signature)
                return FixtureServer::Answer::raw(200, *c.signature);
            return FixtureServer::Answer::raw(404, {});
        });
        DesktopAppUpdater updater(dependencies());
        EXPECT_FALSE(installAfterCheck(updater)) << c.why;
        // Neither list is cleared between rows, so a row that started or quit something makes the
        // later rows fail too; the first one named is the cause.
        EXPECT_TRUE(started.isEmpty()) << c.why;
        EXPECT_TRUE(quits.isEmpty()) << c.why;
        EXPECT_EQ(installedLibrary(), u"library 57"_s) << c.why;
        EXPECT_FALSE(QFileInfo::exists(home.filePath(u"evil"_s))) << c.why;
        // Nothing is left in the staging place.
        EXPECT_TRUE(
            QDir(home.filePath(u"cache"_s)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << c.why;
    }
}

TEST_F(AppUpdaterTest, InstallBeforeACheckFoundABuildDoesNothing)
{
    DesktopAppUpdater updater(dependencies());
    EXPECT_FALSE(awaitTask(updater.install()));
    // Without a found build, install returns before any request and does not fall back to opening
    // the download page either.
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppUpdaterTest, AnInstallTheAppCannotReplaceOpensTheDownloadPage)
{
    const QString foreign = home.filePath(u"foreign"_s);
    ASSERT_TRUE(QDir().mkpath(foreign + u"/bin"_s));
    // Giving a folder to another user needs root's rights, so the test stops here when an ordinary
    // user runs it.
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    const QString places[] = {
        u"/usr/bin/lumenpad-quorvel"_s,
        u"/usr/local/quorvel/bin/lumenpad-quorvel"_s,
        foreign + u"/bin/lumenpad-quorvel"_s,
        home.filePath(u"build/src/host/lumenpad-quorvel"_s),
    };
    const QByteArray package = packageOf(58);
    // The package and its signature are good, so only the place of the executable can keep the
    // update from being installed.
    servePackage(package, key.sign(package));
    for (const QString &place : places) {
        opened.clear();
        DesktopAppUpdater::Dependencies deps = dependencies();
        deps.executablePath = place;
        DesktopAppUpdater updater(std::move(deps));
        // Opening the download address counts as success, so install gives true although no script
        // was started.
        EXPECT_TRUE(installAfterCheck(updater)) << qPrintable(place);
        EXPECT_EQ(opened, QList<QUrl>{QUrl(server->baseUrl() + u"/linux/quorvel-58.tar.gz"_s)})
            << qPrintable(place);
        EXPECT_TRUE(started.isEmpty()) << qPrintable(place);
    }
    // The counterpart of the loop: the fixture's own install has a root and may be replaced.
    EXPECT_EQ(updateInstallRootOf(install + u"/bin/lumenpad-quorvel"_s), install);
    EXPECT_TRUE(canReplaceInstall(install));
}

TEST_F(AppUpdaterTest, AFailedCopyPutsTheOldInstallBackAndStartsIt)
{
    const QString staging = home.filePath(u"staging"_s);
    ASSERT_TRUE(QDir().mkpath(staging));
    const QString scriptPath = staging + u"/qv-update.sh"_s;
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(updateScriptText().toUtf8());
    // Closed before the run so that the buffered text is in the file when bash reads it.
    script.close();

    // The new tree is not there to copy.
    QProcess run;
    // In order: the process to wait for, the new tree, the install, the program's path inside the
    // install, and the staging folder to remove.
    run.start(u"/bin/bash"_s,
        {scriptPath, QString::number(INT_MAX), staging + u"/tree"_s, install, u"bin/lumenpad-quorvel"_s,
            staging});
    ASSERT_TRUE(run.waitForFinished(60000));
    // The exit code tells of the failed copy, yet the script still cleans up: the old tree is back
    // under its own name, no .old folder stays and the staging folder is gone.
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(installedLibrary(), u"library 57"_s);
    EXPECT_FALSE(QFileInfo::exists(install + u".old"_s));
    EXPECT_FALSE(QFileInfo::exists(staging));
    ASSERT_TRUE(eventually([this] { return updaterTestFile(startedFile).contains("started 57"); }));
}

} // namespace
