#pragma once

#include "app_services.h"
#include "router.h"
#include "session/session_controller.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class AppScope;

// The root of the running app: the scope's long-lived services, the router,
// and what the root page binds to. QML reaches it as the singleton
// `StudentApp`; C++ types made by QML find it with `StudentApp::of`.
class StudentApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qv::Router *router READ router CONSTANT)
    Q_PROPERTY(qv::SignedOutNotices *signedOutNotices READ signedOutNotices CONSTANT)
    Q_PROPERTY(qv::SessionController *sessions READ sessions CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // The push routing and its foreground banner.
    Q_PROPERTY(qv::PushController *push READ push CONSTANT)

public:
    // Starts the long-lived services of `scope` (push routing, screen time,
    // token refresh) and a router over its sign-ins at `initialLocation`.
    // `scope` must outlive the app.
    explicit StudentApp(
        AppScope &scope, const QString &initialLocation = QStringLiteral("/"), QObject *parent = nullptr);

    AppScope &scope() const { return *m_scope; }
    AppServices &services() const { return *m_services; }
    Router *router() const { return m_router; }
    SignedOutNotices *signedOutNotices() const;
    SessionController *sessions() const;
    PushController *push() const { return &m_services->push(); }
    // The window title: the brand's display name, in every language.
    QString title() const;

    // Makes this app the one that QML of `engine` sees, and retranslates the
    // engine's texts when the language switches. Call before loading QML.
    void attach(QQmlEngine &engine);
    // The app that the engine of a QML-made object was attached to. Throws
    // std::logic_error when there is none.
    static StudentApp &of(const QObject *qmlObject);
    // For the QML singleton.
    static StudentApp *create(QQmlEngine *engine, QJSEngine *);

private:
    AppScope *m_scope;
    AppServices *m_services;
    Router *m_router;
};

} // namespace qv
