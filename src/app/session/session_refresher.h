#pragma once

#include "session/device_identity.h"
#include "session/session_controller.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace qv {

class AppLifecycle;

// A token the backend issued in exchange for an older one.
struct RenewedToken
{
    QString accessToken;
    Moment expiresAt;
};

// Keeps the stored access tokens fresh: a token without a device claim, or
// one with a device claim issued more than seven days ago, is exchanged for a
// new one, for every stored coaching, one at a time. It looks at start, at
// every change of the sign-ins and whenever the app comes back to the front.
// Each coaching is sent at most once between two resumes, so a backend that
// keeps issuing tokens without a device claim is not asked again and again.
class SessionRefresher : public QObject
{
    Q_OBJECT

public:
    // Exchanges the token of `signIn` through a client built for that sign-in
    // alone, whose expiry reports reach the SessionController. Gives none when
    // the backend cannot renew tokens; throws the remote failures.
    using Renewer
        = std::function<QCoro::Task<std::optional<RenewedToken>>(SignIn signIn, DeviceRecord device)>;
    using Clock = std::function<QDateTime()>;

    // Everything given must outlive the refresher; `lifecycle` may be null.
    SessionRefresher(SessionController &sessions, DeviceIdentity &device, AppLifecycle *lifecycle,
        Renewer renewer, Clock clock = &QDateTime::currentDateTimeUtc, QObject *parent = nullptr);
    ~SessionRefresher() override;

    // Starts the first walk (not awaited).
    void start();
    // Stops: no further sign-in is walked and no answer still on its way is
    // applied.
    void dispose();

    // One walk over the sign-ins as they are now. Never throws: failures go
    // to the debug log.
    QCoro::Task<> refreshAll();

Q_SIGNALS:
    // A walk finished (also when it stopped early).
    void walkFinished();

private:
    QCoro::Task<> refresh(SignIn signIn, std::shared_ptr<bool> alive);
    void onResumed();

    SessionController *m_sessions;
    DeviceIdentity *m_device;
    Renewer m_renewer;
    Clock m_clock;
    // Coaching codes sent since the last resume.
    QSet<QString> m_tried;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace qv
