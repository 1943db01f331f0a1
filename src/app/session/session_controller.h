#pragma once

#include "session/session_store.h"
#include "session/sign_in.h"

#include <QObject>

namespace qv {

// The signed-out notice: set when the server ends a sign-in and gives a
// reason, cleared by `dismiss`. Not stored; it lasts at most for the run.
class SignedOutNotices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    Q_PROPERTY(QString signedOut READ signedOut NOTIFY changed)

public:
    using QObject::QObject;

    const std::optional<SignedOutNotice> &notice() const { return m_notice; }
    bool shown() const { return m_notice.has_value(); }
    QString coachingLabel() const { return m_notice ? m_notice->coachingLabel : QString(); }
    QString signedOut() const { return m_notice ? m_notice->signedOut : QString(); }

    // Replaces any notice that was set.
    void show(SignedOutNotice notice);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    std::optional<SignedOutNotice> m_notice;
};

// Every change of the stored sign-ins goes through here. Each operation sets
// the new state at once (`changed` fires) and then saves it; its task
// completes when the save is done and throws what the save throws, without
// undoing the state.
class SessionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)

public:
    // `sessionStore` saves every change; without one every save throws.
    // `keyValueStore` keeps "qv.student.lastCoaching"; without one that write
    // is skipped. Both must outlive the controller.
    SessionController(Sessions initial, SessionStore *sessionStore, KeyValueStore *keyValueStore,
        SignedOutNotices &notices, QObject *parent = nullptr);

    const Sessions &sessions() const { return m_state; }
    std::optional<SignIn> active() const { return m_state.active(); }
    bool signedIn() const { return m_state.signedIn(); }

    // Puts `signIn` first (replacing any sign-in of its coaching) and makes it
    // active.
    QCoro::Task<> add(SignIn signIn);
    // Makes a stored coaching active; a code that is not stored changes and
    // writes nothing.
    QCoro::Task<> open(QString coachingCode);
    // Remembers the code as the last coaching, drops its sign-in and, when it
    // was active, makes the first remaining one active.
    QCoro::Task<> signOut(QString coachingCode);
    // Gives the sign-in of `coachingCode` that still holds `oldToken` the new
    // token and expiry. A sign-in signed out or refreshed meanwhile is left
    // alone.
    QCoro::Task<> replaceToken(QString coachingCode, QString oldToken, QString newToken, Moment expiresAt);
    // The server refused `token`: signs its coaching out, with a notice when
    // the server gave a reason. A token no longer stored changes nothing.
    QCoro::Task<> expire(QString token, std::optional<QString> signedOut = std::nullopt);

Q_SIGNALS:
    // The sign-ins changed (every operation that sets a state fires it).
    void changed();

private:
    QCoro::Task<> set(Sessions sessions);

    Sessions m_state;
    SessionStore *m_sessionStore;
    KeyValueStore *m_keyValueStore;
    SignedOutNotices *m_notices;
};

} // namespace qv
