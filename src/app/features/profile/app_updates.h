#pragma once

#include "features/profile/app_updater.h"
#include "ui/kit_language.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class AppScope;

// The two ways in to the self-updater, as the QML singleton `AppUpdates`:
// the offer of a newer build once the home screen has drawn its first frame
// (at most once a run, silent unless there is one), and the menu's manual
// check, which tells every outcome. Dialogs and messages appear only while
// the screen that asked is still there.
class AppUpdates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Dependencies
    {
        // appUpdaterProvider, read at each use.
        std::function<AppUpdater &()> updater;
        // Asks "Update now" or "Later" over `screen`.
        std::function<QCoro::Task<bool>(
            QPointer<QQuickItem> screen, QString title, QString yes, QString body, QString no)>
            confirm;
        std::function<void(const QString &text)> showMessage;
        std::function<void()> hideMessage;
    };

    explicit AppUpdates(Dependencies dependencies, QObject *parent = nullptr);
    ~AppUpdates() override;

    // The app's: the updater of this Linux build, the kit's dialog and
    // messages. The updater is made on first use and kept for the run.
    static std::unique_ptr<AppUpdates> forApp(AppScope &scope);
    // The app's instance, for the QML singleton.
    static AppUpdates *create(QQmlEngine *engine, QJSEngine *);

    // offerUpdateOnOpen: once a run, also when the check fails.
    Q_INVOKABLE void offerUpdateOnOpen(QQuickItem *screen);
    // checkForUpdate: "Checking for updates…", then what the check found.
    Q_INVOKABLE void checkForUpdate(QQuickItem *screen);

    QCoro::Task<> offer(QPointer<QQuickItem> screen);
    QCoro::Task<> checkNow(QPointer<QQuickItem> screen);

private:
    static QCoro::Task<> offerInstall(Dependencies deps, QPointer<QQuickItem> screen, Language language);
    static void show(const Dependencies &deps, const QPointer<QQuickItem> &screen, const QString &text);

    Dependencies m_deps;
    bool m_offered = false;
};

} // namespace qv
