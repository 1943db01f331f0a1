#pragma once

#include "graphql/schema.h"
#include "run/token_signer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>
#include <variant>

namespace qv::sample {

class World;

// Everything about signing in that lives only for one run of the backend:
// the one-time codes, and one session per sign-in, tied to the device that
// signed in; a student who signs up joins the world. Tokens carry the session
// ("sid") and device ("did") with "iat" and "exp"; a session that ends
// refuses its tokens from then on.
class SignInState
{
public:
    struct Options
    {
        std::chrono::seconds tokenLifetime{30 * 24 * 3600};
        std::chrono::seconds codeLifetime{10 * 60};
        int codeAttempts = 5;
    };

    struct Login
    {
        QString accessToken;
        QDateTime expiresAt;
        QString studentId;
        QString displayName;

        // As the sign-in fields answer it.
        QJsonObject toJson() const;
    };

    // A token the backend does not accept; `signedOutReason` is set when its
    // session was ended by someone ("STUDENT", "LIMIT").
    struct Refusal
    {
        std::optional<QString> signedOutReason;
    };

    // Codes go out through the world's code sink, and its clock dates them.
    SignInState(World &world, Options options);

    // Makes a fresh six-digit code for this phone (replacing any earlier one)
    // and sends it to the phone. A phone the coaching does not know is
    // refused unless a name comes with it (sign-up).
    void requestCode(const QString &coachingCode, const QString &phone, const std::optional<QString> &name);
    // Checks the code and opens a session for `device` (an object with a
    // "deviceId", or null for a backend client that sends none).
    Login verifyCode(
        const QString &coachingCode, const QString &phone, const QString &code, const QJsonValue &device);
    // A new token for the caller's session; a device given here is recorded.
    Login refresh(const Caller &caller, const QJsonValue &device);

    std::variant<Caller, Refusal> authenticate(const QString &token);

    // Ends the caller's own session (no reason is given to it).
    void signOut(const Caller &caller);
    // Ends the session of one of the caller's devices; false when none is
    // signed in with that id.
    bool signOutDevice(const Caller &caller, const QString &deviceId);
    // {"maxDevices", "devices": […]} for the caller's student: the devices of
    // their sessions, then the other devices the sample data gives them
    // ("otherDevices" by student id), which stand outside the limit and
    // leave the list once signed out.
    QJsonObject devices(const Caller &caller) const;

    void registerPush(const Caller &caller, const QString &token, const QString &platform);
    void unregisterPush(const Caller &caller, const QString &token);

private:
    struct PendingCode
    {
        QString code;
        QDateTime expiresAt;
        int attemptsLeft = 0;
        std::optional<QString> name;
    };

    struct Session
    {
        QString id;
        QString coachingCode;
        QString studentId;
        QJsonObject device; // empty when the client sent none
        QDateTime signedInAt;
        QDateTime lastSeenAt;
        bool ended = false;
        std::optional<QString> endReason;
        QHash<QString, QString> pushTokens; // token → platform
    };

    QJsonObject deviceRecord(const QJsonValue &device) const;
    void makeRoomForDevice(const QString &coachingCode, const QString &studentId, const QString &deviceId);
    Login issue(const Session &session);
    Session &sessionOf(const Caller &caller);
    QJsonArray otherDevices(const Caller &caller) const;
    static QString otherDeviceKey(const Caller &caller, const QString &deviceId);

    World &m_world;
    Options m_options;
    TokenSigner m_signer;
    QHash<QString, PendingCode> m_codes; // by coaching code and phone digits
    QHash<QString, Session> m_sessions; // by session id
    QSet<QString> m_otherDevicesGone; // by coaching, student and device id
};

} // namespace qv::sample
