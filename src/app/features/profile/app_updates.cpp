/*
 * Runs the two update conversations, the automatic offer and the manual check, over one shared
 * updater. Both wait for `check`, and when a newer build is found both go on to `offerInstall`,
 * which asks the user and then calls `install`. They work on copies of the dependencies and a
 * guarded screen pointer, because either the screen or this object may go away during a wait.
 * `forApp` wires in the real updater, dialog and messages.
 */
#include "features/profile/app_updates.h"

#include "app.h"
#include "app_services.h"
#include "features/profile/update_confirm.h"
#include "providers.h"
#include "session/device_identity.h"
#include "ui/kit_helpers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#ifndef QV_UPDATE_FEED_URL
#error "QV_UPDATE_FEED_URL must be set by the build"
#endif
#ifndef QV_UPDATE_PUBLIC_KEY
#error "QV_UPDATE_PUBLIC_KEY must be set by the build"
#endif

namespace qv {

namespace {

// The context here must equal the one in each QT_TRANSLATE_NOOP below, which only marks a text for
// translation and returns it unchanged.
QString updatesText(Language language, const char *source)
{
    return textIn(language, "qv::Updates", source);
}

DesktopAppUpdater::Dependencies desktopUpdaterOf(AppScope &scope)
{
    DesktopAppUpdater::Dependencies deps;
    deps.http = &scope.httpClient();
    // A feed set on the scope wins over the address built into the program.
    deps.feed = scope.updateFeed().value_or(QUrl(QStringLiteral(QV_UPDATE_FEED_URL)));
    deps.publicKey = DesktopAppUpdater::publicKeyFrom(QByteArrayLiteral(QV_UPDATE_PUBLIC_KEY));
    deps.ourBuild = AppIdentity::current().buildNumber;
    // The program's own resolved path, whatever link started it.
    deps.executablePath = QCoreApplication::applicationFilePath();
    deps.processId = QCoreApplication::applicationPid();
    deps.stagingParent = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    deps.startDetached = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // Through the app's own end, which waits for what it was saving.
    deps.quit = [](int code) { QCoreApplication::exit(code); };
    deps.openLink = scope.linkOpener();
    return deps;
}

} // namespace

AppUpdates::AppUpdates(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

AppUpdates::~AppUpdates() = default;

std::unique_ptr<AppUpdates> AppUpdates::forApp(AppScope &scope)
{
    // The updater sits behind a shared pointer because `Dependencies` is copied for each
    // conversation. All copies then reach the same updater, so the address stored by `check` is
    // there for `install`. The lambda holds `scope` by reference, so the scope must outlive it.
    auto updater = std::make_shared<std::unique_ptr<DesktopAppUpdater>>();
    Dependencies deps;
    deps.updater = [&scope, updater]() -> AppUpdater & {
        if (!*updater)
            *updater = std::make_unique<DesktopAppUpdater>(desktopUpdaterOf(scope));
        return **updater;
    };
    deps.confirm = &confirmOver;
    deps.showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); };
    deps.hideMessage = [] { KitHelpers::instance()->hideMessage(); };
    return std::make_unique<AppUpdates>(std::move(deps));
}

AppUpdates *AppUpdates::create(QQmlEngine *engine, QJSEngine *)
{
    StudentApp *app = StudentApp::create(engine, nullptr);
    if (!app)
        return nullptr;
    AppUpdates *updates = &app->services().updates();
    // QML would otherwise take ownership of the object a singleton's `create` returns and delete
    // it with the engine, though the app's services still hand it out.
    QJSEngine::setObjectOwnership(updates, QJSEngine::CppOwnership);
    return updates;
}

void AppUpdates::offerUpdateOnOpen(QQuickItem *screen)
{
    // The task is not awaited: it runs up to its first wait and then carries on from the event
    // loop, so QML is not held up.
    offer(screen);
}

void AppUpdates::checkForUpdate(QQuickItem *screen)
{
    checkNow(screen);
}

void AppUpdates::show(const Dependencies &deps, const QPointer<QQuickItem> &screen, const QString &text)
{
    if (screen && deps.showMessage)
        deps.showMessage(text);
}

QCoro::Task<> AppUpdates::offer(QPointer<QQuickItem> screen)
{
    // A call without an updater returns before the flag is set, so it does not use up the run's
    // one offer.
    if (m_offered || !m_deps.updater)
        co_return;
    // Set before the check: one offer a run, whatever the check finds.
    m_offered = true;
    // After the wait only these locals are used, never `this`. The language is read once, so the
    // whole conversation stays in one language even if the setting changes meanwhile.
    const Dependencies deps = m_deps;
    const Language language = currentLanguage();
    const UpdateCheck found = co_await deps.updater().check();
    if (!screen || found != UpdateCheck::Available)
        co_return;
    co_await offerInstall(deps, screen, language);
}

QCoro::Task<> AppUpdates::checkNow(QPointer<QQuickItem> screen)
{
    if (!m_deps.updater)
        co_return;
    const Dependencies deps = m_deps;
    const Language language = currentLanguage();
    show(deps, screen, updatesText(language, QT_TRANSLATE_NOOP("qv::Updates", "Checking for updates…")));
    const UpdateCheck found = co_await deps.updater().check();
    // A screen gone by now leaves the message to go by itself.
    if (!screen)
        co_return;
    // Clears the "Checking" message before the outcome is shown; the other way round it would hide
    // the outcome.
    if (deps.hideMessage)
        deps.hideMessage();
    switch (found) {
    case UpdateCheck::UpToDate:
        show(deps, screen,
            updatesText(language, QT_TRANSLATE_NOOP("qv::Updates", "You have the latest version.")));
        break;
    case UpdateCheck::Unavailable:
        show(deps, screen,
            updatesText(
                language, QT_TRANSLATE_NOOP("qv::Updates", "Couldn't check for updates. Try again later.")));
        break;
    case UpdateCheck::Available:
        co_await offerInstall(deps, screen, language);
        break;
    }
}

QCoro::Task<> AppUpdates::offerInstall(Dependencies deps, QPointer<QQuickItem> screen, Language language)
{
    if (!deps.confirm)
        co_return;
    // The texts go in the order title, yes, body, no. They are all strings, so the compiler would
    // not notice a swap.
    const bool agreed = co_await deps.confirm(screen,
        updatesText(language, QT_TRANSLATE_NOOP("qv::Updates", "A new version is available")),
        updatesText(language, QT_TRANSLATE_NOOP("qv::Updates", "Update now")),
        updatesText(language,
            QT_TRANSLATE_NOOP(
                "qv::Updates", "Update now to get the latest fixes and features. It takes a minute.")),
        updatesText(language, QT_TRANSLATE_NOOP("qv::Updates", "Later")));
    if (!agreed)
        co_return;
    // True needs no message: either the app is about to end or the download was handed to the link
    // opener.
    const bool installing = co_await deps.updater().install();
    if (!installing)
        show(deps, screen,
            updatesText(
                language, QT_TRANSLATE_NOOP("qv::Updates", "The update did not finish. Try again later.")));
}

} // namespace qv
