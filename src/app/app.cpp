/*
 * Builds the root object of the app and ties its parts together. The constructor creates the
 * services, then the router, and links their navigation signals to it. attach stores the app on a
 * QML engine, where create and of find it again, so it has to run before QML asks for the
 * singleton. followWindow then turns the main window's state into lifecycle states and sets up the
 * quit gate.
 */
#include "app.h"

#include "app_services.h"
#include "chat/chat_availability.h"
#include "chat/chat_live.h"
#include "features/live_room/live_floating_messages.h"
#include "l10n/language_notifier.h"
#include "live_test/live_test_controller.h"
#include "live_test/live_test_muted.h"
#include "providers.h"
#include "push/push_controller.h"
#include "quit_gate.h"
#include "router.h"
#include "session/app_lifecycle.h"
#include "shell/page_sources.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QWindow>

#include <stdexcept>

namespace qv {
namespace {

// The key shared by attach, which writes the property, and attachedTo, which reads it.
constexpr const char *engineProperty = "qvStudentApp";

StudentApp *attachedTo(const QQmlEngine *engine)
{
    // Gives null for a null engine, for an engine without the property and for an object of
    // another type.
    return engine ? qobject_cast<StudentApp *>(engine->property(engineProperty).value<QObject *>()) : nullptr;
}

} // namespace

StudentApp::StudentApp(AppScope &scope, const QString &initialLocation, QObject *parent)
    : QObject(parent), m_scope(&scope)
{
    // The long-lived services start with the root and live for the run.
    m_services = new AppServices(scope, this);
    // Comes before the router is created over the same sessions.
    scope.sessionRefresh();
    m_router = new Router(scope.sessions(), initialLocation, this);

    // The router is the context of these connections, so they end with it.
    PushController &push = m_services->push();
    connect(
        &push, &PushController::goRequested, m_router, [this](const QString &route) { m_router->go(route); });
    connect(&push, &PushController::pushRequested, m_router,
        [this](const QString &route) { m_router->push(route); });
    // The location is handed over before start(), so push routing knows the open page from its
    // first moment; the connection below keeps it current after that.
    push.setCurrentLocation(m_router->location());
    connect(m_router, &Router::pagesChanged, &push,
        [this] { m_services->push().setCurrentLocation(m_router->location()); });
    push.start();
    // The live test takes the student into its live class.
    connect(&m_services->liveTest(), &LiveTestController::pushRequested, m_router,
        [this](const QString &route) { m_router->push(route); });
}

// This body runs before QObject's destructor deletes the children, so the services and router are
// still alive while the pending deletions are carried out.
StudentApp::~StudentApp()
{
    // Pages and their controllers closed with the window may still wait for
    // their deletion; they use the services and the scope, so they go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Like the accessors below, it returns the address of an object owned elsewhere, which the caller
// must not delete. The QML properties are CONSTANT, so these addresses have to stay the same for
// the whole run.
SignedOutNotices *StudentApp::signedOutNotices() const
{
    return &m_scope->signedOutNotices();
}

SessionController *StudentApp::sessions() const
{
    return &m_scope->sessions();
}

PushController *StudentApp::push() const
{
    return &m_services->push();
}

LiveTestController *StudentApp::liveTest() const
{
    return &m_services->liveTest();
}

LiveTestMuted *StudentApp::liveTestMuted() const
{
    return &m_services->liveTestMuted();
}

LiveFloatingMessages *StudentApp::liveFloatingMessages() const
{
    return &m_services->liveFloatingMessages();
}

ChatAvailability *StudentApp::chatAvailability() const
{
    return &m_services->chatAvailability();
}

// Typing and presence both come from the one chatLive service.
ChatTyping *StudentApp::chatTyping() const
{
    return &m_services->chatLive().typers();
}

ChatPresenceState *StudentApp::chatPresence() const
{
    return &m_services->chatLive().presence();
}

QString StudentApp::title() const
{
    return m_scope->brand().displayName;
}

QUrl StudentApp::pageSource(const QString &page) const
{
    return pageSourceOf(page);
}

QVariantMap StudentApp::pageProperties(const QVariantMap &page) const
{
    const QString type = page.value(QStringLiteral("page")).toString();
    // A screen gets exactly the route's arguments; location and routeName are not added to them.
    if (hasScreen(type))
        return page.value(QStringLiteral("arguments")).toMap();
    QVariantMap properties{{QStringLiteral("location"), page.value(QStringLiteral("location"))}};
    // An unknown location has no type, so routeName is left out and only location is passed.
    if (!type.isEmpty())
        properties.insert(QStringLiteral("routeName"), type);
    return properties;
}

void StudentApp::attach(QQmlEngine &engine)
{
    // Stored as a QObject pointer, the type that attachedTo takes out before casting back.
    engine.setProperty(engineProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    connect(
        &LanguageNotifier::instance(), &LanguageNotifier::languageChanged, &engine, &QQmlEngine::retranslate);
}

void StudentApp::followWindow(QWindow &window)
{
    AppLifecycle &lifecycle = m_scope->lifecycle();
    const auto follow = [&lifecycle, &window] {
        // A minimised window still reports itself visible, so it needs its own test.
        const bool away = !window.isVisible() || window.visibility() == QWindow::Minimized
            || window.visibility() == QWindow::Hidden;
        // Being away is decided first; only a window that is shown is asked whether it is active.
        if (away)
            lifecycle.setState(AppLifecycle::State::Hidden);
        else
            lifecycle.setState(
                window.isActive() ? AppLifecycle::State::Resumed : AppLifecycle::State::Inactive);
    };
    // Visibility, being shown and focus are announced by separate signals, and each leads to a
    // full recomputation, so their order does not matter.
    connect(&window, &QWindow::visibilityChanged, this, follow);
    connect(&window, &QWindow::visibleChanged, this, follow);
    // The focus moving to another window (or a dialog of another program)
    // leaves the app shown but inactive.
    connect(&window, &QWindow::activeChanged, this, follow);
    // A repeated call replaces the gate; deleting the old one also ends its aboutToQuit
    // connection. On the first call the pointer is null and the delete does nothing.
    delete m_quitGate;
    m_quitGate = new QuitGate(window, lifecycle, {}, this);
    connect(qApp, &QCoreApplication::aboutToQuit, m_quitGate, &QuitGate::finishNow);
    // The signals report changes only, so the state the window already has is applied here once.
    follow();
}

StudentApp &StudentApp::of(const QObject *qmlObject)
{
    // qmlEngine gives null for an object that QML did not create, which ends in the same exception
    // as an engine without an app.
    StudentApp *app = attachedTo(qmlObject ? qmlEngine(qmlObject) : nullptr);
    if (!app)
        throw std::logic_error("StudentApp::of: no app is attached to this object's engine");
    return *app;
}

StudentApp *StudentApp::create(QQmlEngine *engine, QJSEngine *)
{
    StudentApp *app = attachedTo(engine);
    // Without this the engine would take ownership of the singleton and delete it, although the
    // app belongs to C++. An engine without an app yields null here instead of an exception.
    if (app)
        QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
    return app;
}

} // namespace qv
