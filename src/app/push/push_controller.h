#pragma once

#include "api/course_models.h"
#include "api/push_target.h"
#include "api/study_api.h"
#include "app_switches.h"
#include "link_opener.h"
#include "push/push_actions.h"
#include "session/session_controller.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

// pushControllerProvider: turns a request to show the student something (a
// home banner, an inbox item, a push message) into navigation through the one
// action table of `pushAction`.
//
// Navigation leaves as signals for the router: `goRequested` replaces the
// pages, `pushRequested` puts one page on top. A route that is already the
// current location (told through `setCurrentLocation`) is not pushed again.
class PushController : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        SessionController *sessions = nullptr;
        // A facade for one stored sign-in with its own token; `expire` says
        // whether a refused token signs that coaching out.
        std::function<std::shared_ptr<StudyApi>(const SignIn &signIn, bool expire)> api;
        // The value of myCoursesProvider, read (not watched).
        std::function<QCoro::Task<QList<MyCourse>>()> courses;
        LinkOpener linkOpener;
        HomeTabRequests *homeTabs = nullptr;
    };

    explicit PushController(Dependencies dependencies, QObject *parent = nullptr);
    ~PushController() override;

    // Shows a banner's target for the active sign-in; nothing when nobody is
    // signed in. Completes when the navigation was asked for.
    QCoro::Task<> openTarget(PushTarget target);
    // Opens an inbox item or a push message: switches to its coaching (a
    // coaching no longer stored opens nothing), marks the item opened
    // (never the test item "test") and shows its target. `kind` "LIVE_SOON"
    // or "LIVE_NOW" opens a lesson as live.
    QCoro::Task<> openItem(std::optional<QString> coachingCode, std::optional<QString> itemId,
        std::optional<QString> kind, PushTarget target);

    const QString &currentLocation() const { return m_location; }

public Q_SLOTS:
    // The router's current location, path and query as text.
    void setCurrentLocation(const QString &location);

Q_SIGNALS:
    // Go to `route`, replacing the page stack.
    void goRequested(const QString &route);
    // Push `route` onto the page stack.
    void pushRequested(const QString &route);
    // Ask a list again (before its screen opens, or after an item was opened).
    void refreshRequested(qv::PushRefresh what);
    // Ask the live-test controller to open live test `id`.
    void liveTestRequested(const QString &id);

private:
    QCoro::Task<> show(PushTarget target, bool live);
    QCoro::Task<std::optional<QString>> courseRoute(QString courseId, QString route);
    QCoro::Task<> markOpened(SignIn signIn, QString itemId);
    void goTab(int tab, const QString &route);
    void pushRoute(const QString &route);

    Dependencies m_deps;
    QString m_location;
    bool m_disposed = false;
};

} // namespace qv
