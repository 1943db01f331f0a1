/*
 * Fetches the update feed, then downloads, verifies, unpacks and hands over a newer build. A check
 * that finds one stores its address in `m_download`, and `install` does nothing until that has
 * happened. The install runs as a chain of gates, each giving false on failure: signature,
 * package, build number, staging folder, script start. Only after the script has started is the
 * app told to quit. Both public calls turn exceptions into plain results.
 */
#include "features/profile/app_updater.h"

#include "api/bounded_fetch.h"
#include "features/profile/update_archive.h"
#include "features/profile/update_install_place.h"
#include "features/profile/update_script.h"
#include "features/profile/update_signature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <memory>

Q_LOGGING_CATEGORY(lcUpdater, "qv.updater", QtInfoMsg)

namespace qv {

namespace {

constexpr qint64 updaterFeedBytes = 64 * 1024;
// Serves both as the fetch limit and as the exact length a signature must have.
constexpr qint64 updaterSignatureBytes = 64;

// Deletes through the event loop, because the waiting coroutine may be resumed from one of the
// reply's own signals, where deleting it at once is not allowed.
struct UpdaterReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

struct UpdaterAnswer
{
    int status = 0;
    QByteArray body;
};

// One GET within `limits`; throws NetworkException when no answer came.
QCoro::Task<UpdaterAnswer> updaterGet(QNetworkAccessManager &http, QUrl address, FetchLimits limits)
{
    QNetworkRequest request(address);
    // Never from https down to plain http on a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply, UpdaterReplyDeleter> reply(http.get(request));
    QByteArray body = co_await fetchBounded(*reply, limits);
    // Without a status no HTTP answer came at all, which throws. An error status such as 404 is
    // returned like any other, so callers must look at `status`.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw NetworkException(reply->errorString());
    co_return UpdaterAnswer{status.toInt(), std::move(body)};
}

// Changes only the path and keeps a query in place: "/a.tar.gz?x=1" becomes "/a.tar.gz.sig?x=1".
QUrl signatureAddressOf(QUrl package)
{
    package.setPath(package.path() + QLatin1String(".sig"));
    return package;
}

bool writeUpdateScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The byte count is compared and the file flushed, so a full disk shows up here and not when
    // the script runs.
    const QByteArray text = updateScriptText().toUtf8();
    return file.write(text) == text.size() && file.flush()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

DesktopAppUpdater::DesktopAppUpdater(Dependencies dependencies) : m_deps(std::move(dependencies)) { }

QByteArray DesktopAppUpdater::publicKeyFrom(const QByteArray &base64)
{
    // 32 bytes make 44 base64 characters with padding. Any other decoded length gives an empty
    // key, which `installNow` refuses before it downloads.
    const QByteArray key = QByteArray::fromBase64(base64.trimmed());
    return key.size() == 32 ? key : QByteArray();
}

QCoro::Task<UpdateCheck> DesktopAppUpdater::check()
{
    try {
        co_return co_await checkNow();
    } catch (const std::exception &error) {
        qCInfo(lcUpdater) << "Update check failed:" << error.what();
        co_return UpdateCheck::Unavailable;
    }
}

QCoro::Task<UpdateCheck> DesktopAppUpdater::checkNow()
{
    if (!m_deps.http || !m_deps.feed.isValid())
        co_return UpdateCheck::Unavailable;
    const UpdaterAnswer answer = co_await updaterGet(*m_deps.http, m_deps.feed,
        {QLatin1StringView("Update feed"), updaterFeedBytes, {m_deps.feedTime, std::nullopt, std::nullopt}});
    const UpdateFeedReading reading = readUpdateFeed(answer.status, answer.body, m_deps.ourBuild);
    // Other outcomes leave an address found earlier as it was.
    if (reading.check == UpdateCheck::Available)
        m_download = reading.download;
    co_return reading.check;
}

QCoro::Task<bool> DesktopAppUpdater::install()
{
    if (m_download.isEmpty())
        co_return false;
    try {
        // The address is passed by value, so a check that ends during the download cannot change
        // it midway.
        co_return co_await installNow(m_download);
    } catch (const std::exception &error) {
        qCInfo(lcUpdater) << "Update failed:" << error.what();
        co_return false;
    }
}

QCoro::Task<bool> DesktopAppUpdater::installNow(QUrl download)
{
    const std::optional<QString> root = updateInstallRootOf(m_deps.executablePath);
    if (!root || !canReplaceInstall(*root)) {
        // Installed by the system or somewhere this user cannot write: the
        // student installs the download by hand.
        co_return m_deps.openLink ? co_await m_deps.openLink(download) : false;
    }
    if (!m_deps.http || m_deps.publicKey.size() != 32)
        co_return false;

    // The small file comes first, so a missing signature ends the install before a package of up
    // to 256 MiB is fetched.
    const UpdaterAnswer signature = co_await updaterGet(*m_deps.http, signatureAddressOf(download),
        {QLatin1StringView("Update signature"), updaterSignatureBytes,
            {m_deps.feedTime, std::nullopt, std::nullopt}});
    if (signature.status != 200 || signature.body.size() != updaterSignatureBytes)
        co_return false;
    const UpdaterAnswer package = co_await updaterGet(*m_deps.http, download,
        {QLatin1StringView("Update package"), maxPackageBytes,
            {m_deps.downloadTime, std::nullopt, std::nullopt}});
    if (package.status != 200 || package.body.isEmpty())
        co_return false;
    // Nothing of the package is read, let alone unpacked, before it proves
    // to come from us.
    if (!ed25519Verifies(m_deps.publicKey, package.body, signature.body)) {
        qCWarning(lcUpdater) << "Update package refused: its signature does not hold";
        co_return false;
    }
    const std::optional<UpdatePackage> tree = readUpdatePackage(package.body);
    if (!tree) {
        qCWarning(lcUpdater) << "Update package refused: its tree is not sound";
        co_return false;
    }
    // The same build is refused too: with build 120 running, 120 stops here and 121 goes on.
    if (tree->build <= m_deps.ourBuild) {
        qCWarning(lcUpdater) << "Update package refused: build" << tree->build << "is not newer";
        co_return false;
    }

    if (!QDir().mkpath(m_deps.stagingParent))
        co_return false;
    // Deletes itself when this coroutine ends, so each failure below leaves no staging files
    // behind.
    QTemporaryDir staging(QDir(m_deps.stagingParent).filePath(QStringLiteral("qv-update-XXXXXX")));
    if (!staging.isValid())
        co_return false;
    const QString newTree = staging.filePath(QStringLiteral("tree"));
    const QString script = staging.filePath(QStringLiteral("qv-update.sh"));
    if (!QDir().mkdir(newTree) || !writeUpdateTree(*tree, newTree) || !writeUpdateScript(script))
        co_return false;
    // Relative to the install root, for example "bin/app", since the script gets the root as a
    // separate argument.
    const QString program = QStringLiteral("bin/") + QFileInfo(m_deps.executablePath).fileName();
    // Bash takes the first entry as the script and passes the rest by position, so their order
    // must match what the script reads.
    const QStringList arguments{
        script, QString::number(m_deps.processId), newTree, *root, program, staging.path()};
    if (!m_deps.startDetached || !m_deps.startDetached(QStringLiteral("/bin/bash"), arguments))
        co_return false;
    // The script takes the staging folder from here and removes it.
    staging.setAutoRemove(false);
    if (m_deps.quit)
        m_deps.quit(0);
    co_return true;
}

} // namespace qv
