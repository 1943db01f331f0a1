#pragma once

#include "api/course_models.h"
#include "api/push_target.h"
#include "api/study_api.h"
#include "links/link_opener.h"
#include "push/push_actions.h"
#include "push/push_messaging.h"
#include "session/key_value_store.h"
#include "session/session_controller.h"

#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class HomeTabRequests;

// pushControllerProvider: turns a request to show the student something (a
// home banner, an inbox item, a push message) into navigation through the one
// action table of `pushAction`.
//
// Navigation leaves as signals for the router: `goRequested` replaces the
// pages, `pushRequested` puts one page on top. A route that is already the
// current location (told through `setCurrentLocation`) is not pushed again.
//
// Where push works (`PushMessaging::enabled`), `start` also opens the message
// that started the app, asks for notification permission once per
// installation, keeps this device registered with every stored sign-in and
// shows messages that arrive in the foreground as a banner. Where it does
// not, none of that runs. Push work never shows a failure; it goes to the
// debug log (never with the push token).
class PushController : public QObject
{
    Q_OBJECT
    // The banner of a message that arrived in the foreground.
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerBody READ bannerBody NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerButton READ bannerButton NOTIFY bannerChanged)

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
        // The run's push source; push is off without one.
        PushMessaging *messaging = nullptr;
        // Remembers that the notification permission was asked for.
        KeyValueStore *store = nullptr;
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

    // Opens a push message as an inbox item of its coaching.
    QCoro::Task<> open(PushMessage message);

    // Starts the push work; nothing where push is off. Call once, after the
    // navigation signals are connected.
    void start();

    const QString &currentLocation() const { return m_location; }

    bool bannerShown() const { return m_banner.has_value(); }
    QString bannerTitle() const { return m_banner ? m_banner->title.value_or(QString()) : QString(); }
    QString bannerBody() const { return m_banner ? m_banner->body.value_or(QString()) : QString(); }
    // The message's own button text, else "View" in the language of the
    // moment.
    QString bannerButton() const;
    // The banner's button: hides the banner and opens its message.
    Q_INVOKABLE void openBanner();
    // Another message took the banner's place.
    Q_INVOKABLE void hideBanner();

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
    // Ask the live-test controller to look for a live test now.
    void liveTestCheckRequested();
    void bannerChanged();

private:
    QCoro::Task<> show(PushTarget target, bool live);
    QCoro::Task<std::optional<QString>> courseRoute(QString courseId, QString route);
    QCoro::Task<> markOpened(SignIn signIn, QString itemId);
    void goTab(int tab, const QString &route);
    void pushRoute(const QString &route);

    bool pushEnabled() const;
    QCoro::Task<> startPush();
    QCoro::Task<> openInitial();
    QCoro::Task<> settled();
    void sessionsChanged();
    QCoro::Task<> askThenRegister();
    QCoro::Task<> askOnce();
    QCoro::Task<> registerAll();
    void tokenChanged(const QString &token);
    void arrived(const PushMessage &message);

    Dependencies m_deps;
    QString m_location;
    bool m_disposed = false;
    // The sign-ins as last seen, to tell which coachings left.
    Sessions m_sessions;
    std::optional<QString> m_token;
    // Access tokens registered with `m_token`, or whose registration is under
    // way.
    QSet<QString> m_registered;
    bool m_asking = false;
    std::optional<PushMessage> m_banner;
};

} // namespace qv
