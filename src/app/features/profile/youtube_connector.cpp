/*
 * Gets a server code from Google sign-in in awaited steps: initialise once, authenticate, then
 * authorise the server for the same scope. `m_initialized` ties the calls together, as it gates
 * both initialising and signing out.
 */
#include "features/profile/youtube_connector.h"

namespace qv {

GoogleYoutubeConnector::GoogleYoutubeConnector(std::shared_ptr<GoogleSignIn> signIn)
    : m_signIn(std::move(signIn))
{ }

QCoro::Task<std::optional<QString>> GoogleYoutubeConnector::serverAuthCode(QString serverClientId)
{
    // This local share keeps the sign-in object alive while the awaits are pending.
    const std::shared_ptr<GoogleSignIn> signIn = m_signIn;
    if (!m_initialized) {
        QCoro::Task<> starting = signIn->initialize(serverClientId);
        co_await std::move(starting);
        m_initialized = true;
    }
    const QString scope = kYoutubeScope.toString();
    std::optional<QString> code;
    // Only these two steps turn a cancellation into an empty code; an exception from initialising
    // goes to the caller whatever its code.
    try {
        QCoro::Task<GoogleAccount> signingIn = signIn->authenticate(scope);
        GoogleAccount account = co_await std::move(signingIn);
        QCoro::Task<std::optional<QString>> authorising
            = signIn->authorizeServer(std::move(account), {scope});
        code = co_await std::move(authorising);
    } catch (const GoogleSignInException &failure) {
        if (!failure.canceled())
            throw;
        code.reset();
    }
    co_return code;
}

QCoro::Task<> GoogleYoutubeConnector::signOut()
{
    if (!m_initialized)
        co_return;
    const std::shared_ptr<GoogleSignIn> signIn = m_signIn;
    QCoro::Task<> signingOut = signIn->signOut();
    co_await std::move(signingOut);
}

} // namespace qv
