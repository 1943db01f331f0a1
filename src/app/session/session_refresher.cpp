/*
 * Walks the stored sign-ins and exchanges each token that wants a refresh, one request at a time.
 * A walk begins at start, on every change of the sign-ins and on resume. Storing a renewed token
 * emits changed and so begins another walk inside the current one; the set of tried coachings
 * keeps that from repeating requests.
 */
#include "session/session_refresher.h"

#include "session/app_lifecycle.h"
#include "session/session_logging.h"
#include "session/token_claims.h"

namespace qv {

SessionRefresher::SessionRefresher(SessionController &sessions, DeviceIdentity &device,
    AppLifecycle *lifecycle, Renewer renewer, Clock clock, QObject *parent)
    : QObject(parent), m_sessions(&sessions), m_device(&device), m_renewer(std::move(renewer)),
      m_clock(std::move(clock))
{
    connect(m_sessions, &SessionController::changed, this, [this] { refreshAll(); });
    if (lifecycle)
        connect(lifecycle, &AppLifecycle::resumed, this, &SessionRefresher::onResumed);
}

SessionRefresher::~SessionRefresher()
{
    dispose();
}

void SessionRefresher::start()
{
    refreshAll();
}

// Suspended coroutines hold their own reference to this flag, so they can still read it after the
// refresher is destroyed.
void SessionRefresher::dispose()
{
    *m_alive = false;
    disconnect();
}

void SessionRefresher::onResumed()
{
    // Clearing the set gives coachings whose refresh failed another try.
    m_tried.clear();
    refreshAll();
}

QCoro::Task<> SessionRefresher::refreshAll()
{
    const std::shared_ptr<bool> alive = m_alive;
    // A copy, since the list may change while a refresh is awaited.
    const QList<SignIn> signIns = m_sessions->sessions().signIns;
    for (const SignIn &signIn : signIns) {
        if (!*alive)
            co_return;
        if (!tokenWantsRefresh(tokenClaims(signIn.token), momentOf(m_clock())))
            continue;
        // Marked before the request goes out, so overlapping walks never send
        // the same coaching twice.
        if (m_tried.contains(signIn.coachingCode))
            continue;
        // The mark stays after a failure, so the next try waits for a resume.
        m_tried.insert(signIn.coachingCode);
        co_await refresh(signIn, alive);
    }
    if (*alive)
        Q_EMIT walkFinished();
}

QCoro::Task<> SessionRefresher::refresh(SignIn signIn, std::shared_ptr<bool> alive)
{
    // After every wait the refresher may be gone: look at `alive` before
    // touching any member.
    const QString coachingCode = signIn.coachingCode;
    try {
        const DeviceRecord device = co_await m_device->thisDevice();
        if (!*alive)
            co_return;
        // A local copy keeps the callable and its captures alive through the wait, even if the
        // refresher is destroyed.
        const Renewer renewer = m_renewer;
        const std::optional<RenewedToken> renewed = co_await renewer(signIn, device);
        if (!renewed || !*alive)
            co_return;
        // The old token goes along so that only a sign-in still holding it is updated.
        co_await m_sessions->replaceToken(
            coachingCode, signIn.token, renewed->accessToken, renewed->expiresAt);
    } catch (const std::exception &error) {
        qCDebug(lcSession).noquote()
            << QStringLiteral("Token refresh for %1: %2").arg(coachingCode, QString::fromUtf8(error.what()));
    }
}

} // namespace qv
