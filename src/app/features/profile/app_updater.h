#pragma once

#include "features/profile/update_feed.h"
#include "links/link_opener.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace qv {

// Keeps the desktop app current: `check` reads the update feed, `install`
// puts the newer build in place.
class AppUpdater
{
public:
    virtual ~AppUpdater() = default;
    // Never fails: every failure is Unavailable.
    virtual QCoro::Task<UpdateCheck> check() = 0;
    // True when the newer build is on its way in (the app then ends) or its
    // download page was handed to the browser; false when nothing happened.
    virtual QCoro::Task<bool> install() = 0;
};

// The Linux updater. The package is a gzip-compressed tar of the whole
// per-user install, signed (Ed25519, a detached 64-byte signature at the
// package's address followed by ".sig") by the key built into the app. The
// signature is checked before anything is unpacked; the package must name
// a build above ours, so an older signed package cannot be replayed; its
// tree is written into a private staging folder; then "qv-update.sh" swaps
// the install once the app has ended. An install the app cannot replace
// (not in a per-user "bin" layout, under "/usr", another user's, read-only)
// gets the download address opened in the browser instead.
// scripts/make-update-package.sh packs and signs a package.
class DesktopAppUpdater : public AppUpdater
{
public:
    struct Dependencies
    {
        QNetworkAccessManager *http = nullptr;
        QUrl feed;
        // The 32 raw bytes of the Ed25519 key that signs packages.
        QByteArray publicKey;
        int ourBuild = 0;
        // The running program, and the id its process has.
        QString executablePath;
        qint64 processId = 0;
        // Where the private staging folder is made (the user's cache).
        QString stagingParent;
        // Starts a program that outlives the app; false when it did not start.
        std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
        // Ends the app with the exit code.
        std::function<void(int code)> quit;
        LinkOpener openLink;
        std::chrono::milliseconds feedTime{15000};
        std::chrono::milliseconds downloadTime{600000};
    };

    // The most a package may be.
    static constexpr qint64 maxPackageBytes = qint64(256) << 20;

    explicit DesktopAppUpdater(Dependencies dependencies);

    QCoro::Task<UpdateCheck> check() override;
    QCoro::Task<bool> install() override;

    // The address found by the last check that found a newer build.
    const QUrl &downloadAddress() const { return m_download; }

    // The build setting's key: base64 of the 32 raw bytes; empty when it is
    // not that.
    static QByteArray publicKeyFrom(const QByteArray &base64);

private:
    QCoro::Task<UpdateCheck> checkNow();
    QCoro::Task<bool> installNow(QUrl download);

    Dependencies m_deps;
    QUrl m_download;
};

} // namespace qv
