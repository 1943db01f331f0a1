/*
 * Holds the current sign-ins in memory and passes every change through set, which updates the
 * state, starts the save, emits changed and then waits for the save. The operations differ only in
 * how they build the next Sessions value. Expiring a token finds its sign-in, may show a notice
 * and then takes the ordinary sign-out path.
 */
#include "session/session_controller.h"

#include "session/session_logging.h"
#include "session/store_keys.h"

#include <stdexcept>

namespace qv {

void SignedOutNotices::show(SignedOutNotice notice)
{
    m_notice = std::move(notice);
    Q_EMIT changed();
}

void SignedOutNotices::dismiss()
{
    // Dismissing when nothing is shown emits no signal.
    if (!m_notice)
        return;
    m_notice.reset();
    Q_EMIT changed();
}

SessionController::SessionController(Sessions initial, SessionStore *sessionStore,
    KeyValueStore *keyValueStore, SignedOutNotices &notices, QObject *parent)
    : QObject(parent), m_state(std::move(initial)), m_sessionStore(sessionStore),
      m_keyValueStore(keyValueStore), m_notices(&notices)
{ }

QCoro::Task<> SessionController::set(Sessions sessions)
{
    // Copied, because the same value is moved into the save below. The new state stays in place
    // even if that save fails.
    m_state = sessions;
    // The save starts before the watchers hear of the change: a watcher that
    // changes the sign-ins again at once (the token refresh does) issues its
    // save after this one, so the store always ends with the newest state.
    std::optional<QCoro::Task<>> saving;
    // A QCoro task runs as soon as it is called, so the save is already under way before anyone
    // awaits it.
    if (m_sessionStore)
        saving.emplace(m_sessionStore->save(std::move(sessions)));
    Q_EMIT changed();
    // Thrown only after the state has changed and the watchers have been told.
    if (!saving)
        throw std::logic_error("sessionStoreProvider");
    co_await std::move(*saving);
}

QCoro::Task<> SessionController::add(SignIn signIn)
{
    Sessions next;
    next.activeCode = signIn.coachingCode;
    next.signIns.append(signIn);
    // The others keep their order behind the new one: adding B to A, B, C gives B, A, C.
    for (const SignIn &other : std::as_const(m_state.signIns)) {
        if (other.coachingCode != signIn.coachingCode)
            next.signIns.append(other);
    }
    co_await set(std::move(next));
}

QCoro::Task<> SessionController::open(QString coachingCode)
{
    const bool stored = std::any_of(m_state.signIns.cbegin(), m_state.signIns.cend(),
        [&](const SignIn &signIn) { return signIn.coachingCode == coachingCode; });
    if (!stored)
        co_return;
    // A named value: g++ 12 destroys a braced temporary inside co_await twice.
    Sessions next{m_state.signIns, coachingCode};
    co_await set(std::move(next));
}

QCoro::Task<> SessionController::signOut(QString coachingCode)
{
    if (m_keyValueStore) {
        try {
            // Remembering the code is optional: a failure is logged and the sign-out goes on.
            co_await m_keyValueStore->write(StoreKeys::lastCoaching(), coachingCode);
        } catch (const std::exception &error) {
            qCDebug(lcSession) << "Remembering the last coaching:" << error.what();
        }
    }
    // Read after the write above, so that a change made meanwhile survives.
    Sessions next;
    for (const SignIn &signIn : std::as_const(m_state.signIns)) {
        if (signIn.coachingCode != coachingCode)
            next.signIns.append(signIn);
    }
    // Signing out active A from A, B makes B active; with nothing left, no code is set. Signing
    // out B leaves A active.
    if (m_state.activeCode == coachingCode) {
        if (!next.signIns.isEmpty())
            next.activeCode = next.signIns.first().coachingCode;
    } else {
        next.activeCode = m_state.activeCode;
    }
    co_await set(std::move(next));
}

QCoro::Task<> SessionController::replaceToken(
    QString coachingCode, QString oldToken, QString newToken, Moment expiresAt)
{
    Sessions next = m_state;
    for (SignIn &signIn : next.signIns) {
        // Both must match, so a late answer cannot overwrite a token that was replaced while the
        // request was under way.
        if (signIn.coachingCode == coachingCode && signIn.token == oldToken)
            signIn = signIn.withToken(newToken, expiresAt);
    }
    co_await set(std::move(next));
}

QCoro::Task<> SessionController::expire(QString token, std::optional<QString> signedOut)
{
    const auto found = std::find_if(m_state.signIns.cbegin(), m_state.signIns.cend(),
        [&](const SignIn &signIn) { return signIn.token == token; });
    if (found == m_state.signIns.cend())
        co_return;
    // Copied, because showing the notice and signing out can both change the list that the
    // iterator points into.
    const SignIn ended = *found;
    if (signedOut)
        m_notices->show(SignedOutNotice{ended.coachingLabel(), *signedOut});
    co_await signOut(ended.coachingCode);
}

} // namespace qv
