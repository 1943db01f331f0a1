#pragma once

#include "api/remote_exceptions.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace qv {

// The one scope of the YouTube connection: the scope hint of the sign-in
// and the scope the backend is authorised for.
inline constexpr QStringView kYoutubeScope = u"https://www.googleapis.com/auth/youtube.force-ssl";

// Where the backend's YouTube connection gets its one-time server
// authorisation code from.
class YoutubeConnector
{
public:
    virtual ~YoutubeConnector() = default;

    // The code issued for `serverClientId`; none when the student cancelled
    // or no code came. Other failures are thrown.
    virtual QCoro::Task<std::optional<QString>> serverAuthCode(QString serverClientId) = 0;
    virtual QCoro::Task<> signOut() = 0;
};

// A failure of Google sign-in; `code` "canceled" means the student stopped.
class GoogleSignInException : public QvException
{
public:
    explicit GoogleSignInException(QString code) : m_code(std::move(code)) { setWhat(text()); }
    const QString &code() const { return m_code; }
    bool canceled() const { return m_code == u"canceled"; }
    QString text() const override { return QStringLiteral("Google sign-in failed: ") + m_code; }

private:
    QString m_code;
};

// The account a Google sign-in gave, with what it has already granted.
struct GoogleAccount
{
    QStringList grantedScopes;
    // The server authorisation code that came with the grant, if any.
    std::optional<QString> serverAuthCode;
};

// Google sign-in as the connection uses it. Each call may throw a
// GoogleSignInException.
class GoogleSignIn
{
public:
    virtual ~GoogleSignIn() = default;

    virtual QCoro::Task<> initialize(QString serverClientId) = 0;
    // Signs the student in, asking for `scopeHint` on the way.
    virtual QCoro::Task<GoogleAccount> authenticate(QString scopeHint) = 0;
    // Authorises the server for `scopes` (asking the student where one is
    // not granted yet): its authorisation code, none when none came.
    virtual QCoro::Task<std::optional<QString>> authorizeServer(GoogleAccount account, QStringList scopes)
        = 0;
    virtual QCoro::Task<> signOut() = 0;
};

// The connector on Google sign-in. Sign-in is initialised on the first
// code asked for, once per run: a later call with another client id does
// not initialise again, and a failed initialisation is tried again next
// time. A cancelled sign-in gives no code.
class GoogleYoutubeConnector : public YoutubeConnector
{
public:
    explicit GoogleYoutubeConnector(std::shared_ptr<GoogleSignIn> signIn);

    bool initialized() const { return m_initialized; }

    QCoro::Task<std::optional<QString>> serverAuthCode(QString serverClientId) override;
    // Nothing to do before the first sign-in.
    QCoro::Task<> signOut() override;

private:
    std::shared_ptr<GoogleSignIn> m_signIn;
    bool m_initialized = false;
};

} // namespace qv
