#include "features/profile/browser_google_sign_in.h"

#include <QtNetworkAuth/QOAuthHttpServerReplyHandler>

#include <QHostAddress>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// An unguessable state, so that only the answer to this request is taken.
QString browserSignInState()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

BrowserGoogleSignIn::BrowserGoogleSignIn(
    LinkOpener openBrowser, QUrl authorizationUrl, std::chrono::milliseconds waitForAnswer)
    : m_openBrowser(std::move(openBrowser)), m_authorizationUrl(std::move(authorizationUrl)),
      m_wait(waitForAnswer)
{ }

BrowserGoogleSignIn::~BrowserGoogleSignIn() = default;

QCoro::Task<> BrowserGoogleSignIn::initialize(QString serverClientId)
{
    if (serverClientId.isEmpty())
        throw GoogleSignInException(u"no-client-id"_s);
    m_clientId = serverClientId;
    co_return;
}

QCoro::Task<GoogleAccount> BrowserGoogleSignIn::authenticate(QString scopeHint)
{
    QCoro::Task<GoogleAccount> granting = grant({scopeHint});
    co_return co_await std::move(granting);
}

QCoro::Task<std::optional<QString>> BrowserGoogleSignIn::authorizeServer(
    GoogleAccount account, QStringList scopes)
{
    bool granted = account.serverAuthCode.has_value();
    for (const QString &scope : scopes)
        granted = granted && account.grantedScopes.contains(scope);
    if (!granted) {
        QCoro::Task<GoogleAccount> granting = grant(scopes);
        account = co_await std::move(granting);
    }
    co_return account.serverAuthCode;
}

QCoro::Task<> BrowserGoogleSignIn::signOut()
{
    m_clientId.clear();
    co_return;
}

QCoro::Task<GoogleAccount> BrowserGoogleSignIn::grant(QStringList scopes)
{
    if (m_clientId.isEmpty())
        throw GoogleSignInException(u"not-initialized"_s);
    // Port 0: the system picks a free one; the listener closes with this
    // round trip.
    auto listener = std::make_unique<QOAuthHttpServerReplyHandler>(QHostAddress(QHostAddress::LocalHost), 0);
    if (!listener->isListening())
        throw GoogleSignInException(u"no-loopback"_s);
    listener->setCallbackText(u"You can close this window and return to the app."_s);
    const QString state = browserSignInState();

    QUrlQuery query;
    query.addQueryItem(u"response_type"_s, u"code"_s);
    query.addQueryItem(u"client_id"_s, m_clientId);
    query.addQueryItem(u"redirect_uri"_s, listener->callback());
    query.addQueryItem(u"scope"_s, scopes.join(u' '));
    query.addQueryItem(u"state"_s, state);
    // The backend exchanges the code for tokens it keeps refreshing.
    query.addQueryItem(u"access_type"_s, u"offline"_s);
    query.addQueryItem(u"include_granted_scopes"_s, u"true"_s);
    QUrl address = m_authorizationUrl;
    address.setQuery(query);

    // Listening before the browser opens: its answer can come at once.
    QCoro::Task<std::optional<QVariantMap>> answering
        = qCoro(listener.get(), &QAbstractOAuthReplyHandler::callbackReceived, m_wait);
    QCoro::Task<bool> opening = m_openBrowser(address);
    const bool opened = co_await std::move(opening);
    if (!opened)
        throw GoogleSignInException(u"canceled"_s);

    std::optional<QVariantMap> answer;
    // Answers to an earlier request (or a stray visit) carry another state.
    while (true) {
        answer = co_await std::move(answering);
        if (!answer || answer->value(u"state"_s).toString() == state)
            break;
        answering = qCoro(listener.get(), &QAbstractOAuthReplyHandler::callbackReceived, m_wait);
    }
    listener->close();
    if (!answer)
        throw GoogleSignInException(u"canceled"_s);
    const QString error = answer->value(u"error"_s).toString();
    if (error == u"access_denied"_s)
        throw GoogleSignInException(u"canceled"_s);
    if (!error.isEmpty())
        throw GoogleSignInException(error);
    GoogleAccount account;
    const QString code = answer->value(u"code"_s).toString();
    if (!code.isEmpty())
        account.serverAuthCode = code;
    const QString granted = answer->value(u"scope"_s).toString();
    account.grantedScopes = granted.isEmpty() ? scopes : granted.split(u' ', Qt::SkipEmptyParts);
    co_return account;
}

} // namespace qv
