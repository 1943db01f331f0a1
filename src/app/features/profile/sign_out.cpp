#include "features/profile/sign_out.h"

#include "router.h"
#include "session/session_controller.h"

#include <QTimer>

#include <QCoroSignal>

namespace qv {

namespace {

// Ends once, when the backend answered or the limit ran out, whichever is
// first.
class SignOutWait : public QObject
{
    Q_OBJECT

public:
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        Q_EMIT ended();
    }
    bool hasEnded() const { return m_ended; }

Q_SIGNALS:
    void ended();

private:
    bool m_ended = false;
};

QCoro::Task<> signOutAtBackend(std::shared_ptr<StudyApi> api, QPointer<SignOutWait> wait)
{
    try {
        QCoro::Task<> pending = api->signOutHere();
        co_await std::move(pending);
    } catch (...) {
        // Signing out here goes on whatever the backend said.
    }
    if (wait)
        wait->end();
}

} // namespace

QCoro::Task<> signOutOf(SignOutSteps steps, SignIn target, QPointer<QObject> screen)
{
    if (!steps.sessions)
        co_return;
    std::shared_ptr<StudyApi> api = steps.api ? steps.api() : nullptr;
    if (api) {
        // A late answer changes nothing: the wait has gone by then.
        auto *wait = new SignOutWait;
        const QPointer<SignOutWait> watched = wait;
        signOutAtBackend(api, watched);
        if (!wait->hasEnded()) {
            const auto fire = [watched] {
                if (watched)
                    watched->end();
            };
            if (steps.after)
                steps.after(steps.limit, wait, fire);
            else
                QTimer::singleShot(steps.limit, wait, fire);
            co_await qCoro(wait, &SignOutWait::ended);
        }
        wait->deleteLater();
    }
    QCoro::Task<> signingOut = steps.sessions->signOut(target.coachingCode);
    try {
        co_await std::move(signingOut);
    } catch (...) {
        // The sign-in is gone already; only saving it failed.
    }
    if (screen && !steps.sessions->active() && steps.router)
        steps.router->go(QStringLiteral("/welcome"));
}

} // namespace qv

#include "sign_out.moc"
