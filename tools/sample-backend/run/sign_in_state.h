#pragma once

#include "graphql/schema.h"
#include "run/token_signer.h"
#include "sample_data.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace qv::sample {

// Everything about signing in that lives only for one run of the backend:
// the students (those of the sample data plus any who signed up), the
// one-time codes, and one session per sign-in, tied to the device that
// signed in. Tokens carry the session ("sid") and device ("did") with "iat"
// and "exp"; a session that ends refuses its tokens from then on.
class SignInState
{
public:
    using Clock = std::function<QDateTime()>;
    // Told each fresh one-time code; the backend prints it on its console.
    using CodeSink = std::function<void(const QString &phone, const QString &code)>;

    struct Options
    {
        Clock clock; // the system clock when empty
        CodeSink codeSink;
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

    SignInState(const SampleData &data, Options options);

    QDateTime now() const;

    // The coaching's record, or a FieldError naming the unknown code.
    QJsonObject coaching(const QString &code) const;

    // Makes a fresh six-digit code for this phone (replacing any earlier one)
    // and hands it to the code sink. A phone the coaching does not know is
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
    // {"maxDevices", "devices": […]} for the caller's student.
    QJsonObject devices(const Caller &caller) const;
    QJsonObject student(const Caller &caller) const;
    // The coaching's students, those who signed up in this run included.
    QList<QJsonObject> students(const QString &coachingCode) const;

    // Hands `code` to the code sink as a text message to `phone` would carry
    // it; for codes other areas send (a guardian's confirmation).
    void sendCode(const QString &phone, const QString &code) const;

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

    std::optional<QJsonObject> studentByPhone(const QString &coachingCode, const QString &phone) const;
    QJsonObject studentById(const QString &coachingCode, const QString &studentId) const;
    QJsonObject deviceRecord(const QJsonValue &device) const;
    void makeRoomForDevice(const QString &coachingCode, const QString &studentId, const QString &deviceId);
    Login issue(const Session &session);
    Session &sessionOf(const Caller &caller);

    const SampleData &m_data;
    Options m_options;
    TokenSigner m_signer;
    QHash<QString, QList<QJsonObject>> m_students; // by coaching code as the data writes it
    QHash<QString, PendingCode> m_codes; // by coaching code and phone digits
    QHash<QString, Session> m_sessions; // by session id
};

// The digits of a phone number, so "+91 98765-43210" and "+919876543210"
// are the same number.
QString phoneDigits(const QString &phone);

} // namespace qv::sample
