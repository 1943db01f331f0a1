#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

class QWindow;

namespace qv {

class AppScope;
class AppServices;
class ChatAvailability;
class ChatPresenceState;
class ChatTyping;
class LiveFloatingMessages;
class LiveTestController;
class LiveTestMuted;
class PushController;
class QuitGate;
class Router;
class SessionController;
class SignedOutNotices;

// The root of the running app: the scope's long-lived services, the router,
// and what the root page binds to. QML reaches it as the singleton
// `StudentApp`; controllers made by QML find it with `StudentApp::of` (their
// `UsesApp` step does) and take from it only the dependencies they use.
class StudentApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("router.h")
    Q_MOC_INCLUDE("push/push_controller.h")
    Q_MOC_INCLUDE("session/session_controller.h")
    Q_MOC_INCLUDE("live_test/live_test_controller.h")
    Q_MOC_INCLUDE("live_test/live_test_muted.h")
    Q_MOC_INCLUDE("features/live_room/live_floating_messages.h")
    Q_MOC_INCLUDE("chat/chat_availability.h")
    Q_MOC_INCLUDE("chat/chat_presence_state.h")
    Q_MOC_INCLUDE("chat/chat_typing.h")
    Q_PROPERTY(qv::Router *router READ router CONSTANT)
    Q_PROPERTY(qv::SignedOutNotices *signedOutNotices READ signedOutNotices CONSTANT)
    Q_PROPERTY(qv::SessionController *sessions READ sessions CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // The push routing and its foreground banner.
    Q_PROPERTY(qv::PushController *push READ push CONSTANT)
    // The student's live test: invitation, session, question, result.
    Q_PROPERTY(qv::LiveTestController *liveTest READ liveTest CONSTANT)
    // Whether the live test's sounds are silenced; `flip` switches.
    Q_PROPERTY(qv::LiveTestMuted *liveTestMuted READ liveTestMuted CONSTANT)
    // Whether new chat messages float over the full-screen class video;
    // `choose` sets it.
    Q_PROPERTY(qv::LiveFloatingMessages *liveFloatingMessages READ liveFloatingMessages CONSTANT)
    // Whether chat is there for the student and how much in it waits.
    Q_PROPERTY(qv::ChatAvailability *chatAvailability READ chatAvailability CONSTANT)
    // Who types in which chat, and which students are online.
    Q_PROPERTY(qv::ChatTyping *chatTyping READ chatTyping CONSTANT)
    Q_PROPERTY(qv::ChatPresenceState *chatPresence READ chatPresence CONSTANT)

public:
    // Starts the long-lived services of `scope` (push routing, screen time,
    // token refresh) and a router over its sign-ins at `initialLocation`.
    // `scope` must outlive the app.
    explicit StudentApp(
        AppScope &scope, const QString &initialLocation = QStringLiteral("/"), QObject *parent = nullptr);
    ~StudentApp() override;

    AppScope &scope() const { return *m_scope; }
    AppServices &services() const { return *m_services; }
    Router *router() const { return m_router; }
    SignedOutNotices *signedOutNotices() const;
    SessionController *sessions() const;
    PushController *push() const;
    LiveTestController *liveTest() const;
    LiveTestMuted *liveTestMuted() const;
    LiveFloatingMessages *liveFloatingMessages() const;
    ChatAvailability *chatAvailability() const;
    ChatTyping *chatTyping() const;
    ChatPresenceState *chatPresence() const;
    // The window title: the brand's display name, in every language.
    QString title() const;

    // The QML file that shows a page type: its screen once the app has it,
    // else a page that names the route; "" (no route) gives the not-found
    // page.
    Q_INVOKABLE QUrl pageSource(const QString &page) const;
    // What a routed page is made with: a screen takes the route's arguments
    // (`arguments` of `Router::pageList`) as its properties; a page whose
    // screen is not built yet, or an unknown location, takes the route's
    // name and location.
    Q_INVOKABLE QVariantMap pageProperties(const QVariantMap &page) const;

    // Makes this app the one that QML of `engine` sees, and retranslates the
    // engine's texts whenever the language switches. Call before loading QML.
    void attach(QQmlEngine &engine);
    // Drives the app's lifecycle from its main window: shown, not minimised
    // and active is resumed, shown without the focus is inactive, minimised
    // or hidden is hidden. Closing it runs a
    // hide and ends the program once the saves the hide started are in, at
    // most `QuitGate::limit` later; a quit that comes without a close does
    // the same before it ends.
    void followWindow(QWindow &window);
    // The followed window's gate; null before `followWindow`.
    QuitGate *quitGate() const { return m_quitGate; }
    // The app that the engine of a QML-made object was attached to. Throws
    // std::logic_error when there is none.
    static StudentApp &of(const QObject *qmlObject);
    // For the QML singleton.
    static StudentApp *create(QQmlEngine *engine, QJSEngine *);

private:
    AppScope *m_scope;
    AppServices *m_services;
    Router *m_router;
    QuitGate *m_quitGate = nullptr;
};

} // namespace qv
