#pragma once

#include "features/profile/youtube_connector.h"
#include "links/link_opener.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace qv {

// Google sign-in on the desktop: the authorisation-code flow in the
// student's browser, whose answer comes back to a one-off listener on
// 127.0.0.1 (QtNetworkAuth's loopback reply handler). Signing in and
// authorising the server are one round trip here: the code of that answer
// is the server's code. A denied request, a browser that could not be
// opened, and no answer within `answerTime` all count as cancelled.
class BrowserGoogleSignIn : public GoogleSignIn
{
public:
    static constexpr std::chrono::minutes answerTime{5};

    // `openBrowser` opens the consent page (an https address).
    // `authorizationUrl` is Google's authorisation endpoint; tests point it
    // elsewhere.
    explicit BrowserGoogleSignIn(LinkOpener openBrowser,
        QUrl authorizationUrl = QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")),
        std::chrono::milliseconds waitForAnswer = answerTime);
    ~BrowserGoogleSignIn() override;

    QCoro::Task<> initialize(QString serverClientId) override;
    QCoro::Task<GoogleAccount> authenticate(QString scopeHint) override;
    QCoro::Task<std::optional<QString>> authorizeServer(GoogleAccount account, QStringList scopes) override;
    // Forgets the client id of this run's sign-in; the grant itself is the
    // student's to revoke in their Google account.
    QCoro::Task<> signOut() override;

private:
    // One round trip in the browser for `scopes`.
    QCoro::Task<GoogleAccount> grant(QStringList scopes);

    LinkOpener m_openBrowser;
    QUrl m_authorizationUrl;
    std::chrono::milliseconds m_wait;
    QString m_clientId;
};

} // namespace qv
