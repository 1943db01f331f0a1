/*
 * Signs students in by a phone code and keeps their sessions and devices. requestCode stores a
 * pending code, verifyCode uses it up and opens a session, and issue signs a token that names the
 * session. authenticate later turns that token into the Caller the other methods take. The
 * session, not the token, is the authority: ended sessions stay in the table with a flag, so their
 * tokens are refused with the reason. Codes, sessions and removed devices live in this object's
 * memory.
 */
#include "run/sign_in_state.h"

#include "run/world.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <algorithm>

namespace qv::sample {

namespace {

const QString kDeviceId = QStringLiteral("deviceId");

QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    // Draws from the operating system's generator, as these values become session ids. Each byte
    // gives two characters, so 6 bytes make 12.
    for (char &byte : raw)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

QString isoTime(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

QString codeKey(const QString &coachingCode, const QString &phone)
{
    // Both requestCode and verifyCode build the key here from the phone's digits, so the same
    // number written with other separators still finds its code.
    return coachingCode + u'|' + phoneDigits(phone);
}

} // namespace

QJsonObject SignInState::Login::toJson() const
{
    return {{QStringLiteral("accessToken"), accessToken}, {QStringLiteral("expiresAt"), isoTime(expiresAt)},
        {QStringLiteral("studentId"), studentId}, {QStringLiteral("displayName"), displayName}};
}

SignInState::SignInState(World &world, Options options) : m_world(world), m_options(std::move(options)) { }

void SignInState::requestCode(
    const QString &coachingCode, const QString &phone, const std::optional<QString> &name)
{
    const QJsonObject coaching = m_world.coaching(coachingCode);
    // The code is taken from the coaching's record rather than the argument, so keys and sessions
    // use the spelling of the data.
    const QString code = coaching.value(QStringLiteral("code")).toString();
    if (phoneDigits(phone).size() < 8)
        throw FieldError(QStringLiteral("Enter a valid phone number."));
    // A blank name counts as none, and an unknown number is then refused instead of signed up.
    const bool signUp = name && !name->trimmed().isEmpty();
    if (!m_world.studentByPhone(code, phone) && !signUp) {
        throw FieldError(QStringLiteral("This phone number is not registered with %1.")
                             .arg(coaching.value(QStringLiteral("name")).toString()),
            QStringLiteral("NOT_FOUND"));
    }
    PendingCode pending;
    // Padded to six digits, so a draw of 4271 is sent as "004271". verifyCode compares texts, and
    // the zeros count.
    pending.code
        = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    pending.expiresAt = m_world.now().addSecs(m_options.codeLifetime.count());
    pending.attemptsLeft = m_options.codeAttempts;
    if (signUp)
        pending.name = name->trimmed();
    // Asking again replaces the earlier code for this phone, together with its expiry and its
    // remaining attempts.
    m_codes.insert(codeKey(code, phone), pending);
    m_world.sendCode(phone, pending.code);
}

SignInState::Login SignInState::verifyCode(
    const QString &coachingCode, const QString &phone, const QString &code, const QJsonValue &device)
{
    const QString coaching = m_world.coaching(coachingCode).value(QStringLiteral("code")).toString();
    const QString key = codeKey(coaching, phone);
    const auto pending = m_codes.find(key);
    if (pending == m_codes.end())
        throw FieldError(QStringLiteral("Ask for a code first."), QStringLiteral("CODE_INVALID"));
    // Expiry is checked before the code itself, so even the right code is refused from the very
    // second it expires.
    if (m_world.now() >= pending->expiresAt) {
        m_codes.erase(pending);
        throw FieldError(
            QStringLiteral("This code has expired. Ask for a new one."), QStringLiteral("CODE_EXPIRED"));
    }
    if (pending->code != code.trimmed()) {
        // With three attempts allowed, the first two wrong codes leave the entry in place and the
        // third removes it, after which even the right code is answered with "Ask for a code
        // first."
        if (--pending->attemptsLeft <= 0) {
            m_codes.erase(pending);
            throw FieldError(
                QStringLiteral("Too many wrong codes. Ask for a new one."), QStringLiteral("CODE_INVALID"));
        }
        throw FieldError(QStringLiteral("That code is not correct. Check it and try again."),
            QStringLiteral("CODE_INVALID"));
    }
    // Must come before the code is erased: a malformed device record throws here, and the student
    // can still retry with the same code.
    const QJsonObject deviceJson = deviceRecord(device);
    // Copied now because erasing the entry invalidates `pending`.
    const std::optional<QString> signUpName = pending->name;
    m_codes.erase(pending);

    // The name is used only if the phone is still unknown; a registered student who also sent a
    // name keeps their record.
    std::optional<QJsonObject> student = m_world.studentByPhone(coaching, phone);
    if (!student) {
        // A sign-up: the coaching gains a student with this phone.
        student = QJsonObject{{QStringLiteral("id"), QStringLiteral("stu-") + randomHex(6)},
            {QStringLiteral("phone"), phone}, {QStringLiteral("displayName"), signUpName.value_or(QString())},
            {QStringLiteral("status"), QStringLiteral("ACTIVE")}};
        m_world.addStudent(coaching, *student);
    }

    Session session;
    session.id = randomHex(16);
    session.coachingCode = coaching;
    session.studentId = student->value(QStringLiteral("id")).toString();
    session.device = deviceJson;
    session.signedInAt = m_world.now();
    session.lastSeenAt = session.signedInAt;
    // Room is made before the new session enters the table, so it can neither be counted nor ended
    // by its own sign-in. A session without a device skips the limit.
    if (!deviceJson.isEmpty())
        makeRoomForDevice(coaching, session.studentId, deviceJson.value(kDeviceId).toString());
    m_sessions.insert(session.id, session);
    return issue(session);
}

QJsonObject SignInState::deviceRecord(const QJsonValue &device) const
{
    // No device is allowed and gives an empty record. Elsewhere an empty record means a session
    // that is neither counted nor listed as a device.
    if (device.isNull() || device.isUndefined())
        return {};
    const QJsonObject given = device.toObject();
    if (!device.isObject() || !given.value(kDeviceId).isString()
        || given.value(kDeviceId).toString().isEmpty())
        throw FieldError(QStringLiteral("The device record needs a deviceId."));
    QJsonObject record{{QStringLiteral("kind"), QStringLiteral("APP")}};
    // Only these keys are taken over, and anything else the client sent is dropped. A missing one
    // is stored as null, so each record has the same shape; a number or object is refused.
    for (const QString &key : {kDeviceId, QStringLiteral("platform"), QStringLiteral("deviceModel"),
             QStringLiteral("appVersion"), QStringLiteral("osVersion")}) {
        const QJsonValue value = given.value(key);
        if (!value.isString() && !value.isNull() && !value.isUndefined())
            throw FieldError(QStringLiteral("The device record's %1 must be a text.").arg(key));
        record.insert(key, value.isString() ? value : QJsonValue(QJsonValue::Null));
    }
    return record;
}

// The same device signing in again replaces its old session; past the
// coaching's limit the device seen longest ago is signed out.
void SignInState::makeRoomForDevice(
    const QString &coachingCode, const QString &studentId, const QString &deviceId)
{
    // The pointers lead into m_sessions and hold only because nothing is inserted or removed while
    // they are in use.
    QList<Session *> active;
    for (Session &session : m_sessions) {
        if (session.ended || session.coachingCode != coachingCode || session.studentId != studentId
            || session.device.isEmpty()) {
            continue;
        }
        // A replaced session ends without a reason, unlike one pushed out by the limit below.
        if (session.device.value(kDeviceId).toString() == deviceId)
            session.ended = true;
        else
            active.append(&session);
    }
    const int limit = m_world.coaching(coachingCode).value(QStringLiteral("maxDevices")).toInt(2);
    std::sort(active.begin(), active.end(),
        [](const Session *a, const Session *b) { return a->lastSeenAt < b->lastSeenAt; });
    // Leaves one place free for the device signing in. With a limit of 2 and three active
    // sessions, i = 0 and i = 1 pass and the two seen longest ago end, so one remains beside the
    // new one. The second test keeps the index in range for a limit of 0 or less.
    for (qsizetype i = 0; i + limit <= active.size() && i < active.size(); ++i) {
        active[i]->ended = true;
        active[i]->endReason = QStringLiteral("LIMIT");
    }
}

SignInState::Login SignInState::issue(const Session &session)
{
    const QDateTime issuedAt = m_world.now();
    // The lifetime belongs to the token alone; the session has no expiry, and each refresh issues
    // a token with a new one.
    const QDateTime expiresAt = issuedAt.addSecs(m_options.tokenLifetime.count());
    QJsonObject claims{{QStringLiteral("sub"), session.studentId},
        {QStringLiteral("coaching"), session.coachingCode}, {QStringLiteral("sid"), session.id},
        {QStringLiteral("iat"), issuedAt.toSecsSinceEpoch()},
        {QStringLiteral("exp"), expiresAt.toSecsSinceEpoch()}};
    // The device claim is present only for sessions that have a device.
    if (!session.device.isEmpty())
        claims.insert(QStringLiteral("did"), session.device.value(kDeviceId));
    const QJsonObject student = m_world.studentById(session.coachingCode, session.studentId);
    return {m_signer.sign(claims), expiresAt, session.studentId,
        student.value(QStringLiteral("displayName")).toString()};
}

SignInState::Session &SignInState::sessionOf(const Caller &caller)
{
    // Only existence is checked here; whether the session has ended was settled when authenticate
    // made the Caller. The answer refers to the stored session, so callers change it in place.
    const auto session = m_sessions.find(caller.sessionId);
    if (session == m_sessions.end())
        throw FieldError(QStringLiteral("You must sign in first."), QStringLiteral("AUTH_NOT_AUTHENTICATED"));
    return *session;
}

SignInState::Login SignInState::refresh(const Caller &caller, const QJsonValue &device)
{
    Session &session = sessionOf(caller);
    // Validated before anything changes, so a malformed record leaves the session as it was.
    // Without a device, the session keeps the one it has.
    const QJsonObject deviceJson = deviceRecord(device);
    if (!deviceJson.isEmpty()) {
        const QString deviceId = deviceJson.value(kDeviceId).toString();
        if (session.device.value(kDeviceId).toString() != deviceId) {
            // Keep this session out of the limit count while making room.
            session.device = {};
            makeRoomForDevice(session.coachingCode, session.studentId, deviceId);
        }
        // Also runs for the same device, which brings in details such as a new app version.
        session.device = deviceJson;
    }
    return issue(session);
}

std::variant<Caller, SignInState::Refusal> SignInState::authenticate(const QString &token)
{
    const std::optional<QJsonObject> claims = m_signer.verify(token);
    if (!claims)
        return Refusal{};
    // Compared in whole seconds, and a token is already refused in the second it expires.
    if (claims->value(QStringLiteral("exp")).toInteger() <= m_world.now().toSecsSinceEpoch())
        return Refusal{};
    const auto session = m_sessions.find(claims->value(QStringLiteral("sid")).toString());
    if (session == m_sessions.end())
        return Refusal{};
    if (session->ended)
        return Refusal{session->endReason};
    // This is the time by which makeRoomForDevice picks whom to sign out, so each accepted request
    // makes the device less likely to go.
    session->lastSeenAt = m_world.now();
    // Student and coaching come from the stored session, not from the token's claims.
    return Caller{session->id, session->studentId, session->coachingCode};
}

void SignInState::signOut(const Caller &caller)
{
    sessionOf(caller).ended = true;
}

bool SignInState::signOutDevice(const Caller &caller, const QString &deviceId)
{
    bool found = false;
    // Goes through all sessions without stopping, as several may share a device id. The caller's
    // own session ends too if the id is theirs.
    for (Session &session : m_sessions) {
        if (!session.ended && session.coachingCode == caller.coachingCode
            && session.studentId == caller.studentId && !session.device.isEmpty()
            && session.device.value(kDeviceId).toString() == deviceId) {
            session.ended = true;
            session.endReason = QStringLiteral("STUDENT");
            found = true;
        }
    }
    for (const QJsonValue &entry : otherDevices(caller)) {
        if (entry.toObject().value(kDeviceId).toString() == deviceId) {
            // Devices from the sample data have no session to end, so their removal is remembered
            // by key and devices() leaves them out.
            m_otherDevicesGone.insert(otherDeviceKey(caller, deviceId));
            found = true;
        }
    }
    return found;
}

QJsonArray SignInState::otherDevices(const Caller &caller) const
{
    return m_world.coaching(caller.coachingCode)
        .value(QStringLiteral("otherDevices"))
        .toObject()
        .value(caller.studentId)
        .toArray();
}

QString SignInState::otherDeviceKey(const Caller &caller, const QString &deviceId)
{
    // Coaching and student are part of the key, so removing a device for one student does not hide
    // an equal id of another.
    return caller.coachingCode + QLatin1Char('/') + caller.studentId + QLatin1Char('/') + deviceId;
}

QJsonObject SignInState::devices(const Caller &caller) const
{
    QList<const Session *> mine;
    for (const Session &session : m_sessions) {
        if (!session.ended && session.coachingCode == caller.coachingCode
            && session.studentId == caller.studentId && !session.device.isEmpty()) {
            mine.append(&session);
        }
    }
    // Sorted by sign-in time, because the table itself gives no useful order and the list would
    // otherwise shift between calls.
    std::sort(mine.begin(), mine.end(),
        [](const Session *a, const Session *b) { return a->signedInAt < b->signedInAt; });
    QJsonArray devices;
    for (const Session *session : mine) {
        QJsonObject device = session->device;
        device.insert(QStringLiteral("lastSeenAt"), isoTime(session->lastSeenAt));
        device.insert(QStringLiteral("signedInAt"), isoTime(session->signedInAt));
        device.insert(QStringLiteral("thisDevice"), session->id == caller.sessionId);
        devices.append(device);
    }
    // Devices from the sample data follow the real sessions and are passed on as written, without
    // the times and "thisDevice" added above.
    for (const QJsonValue &entry : otherDevices(caller)) {
        const QJsonObject device = entry.toObject();
        if (!m_otherDevicesGone.contains(otherDeviceKey(caller, device.value(kDeviceId).toString())))
            devices.append(device);
    }
    // The fallback of 2 matches makeRoomForDevice; the two must stay equal, or the limit shown
    // would differ from the one applied.
    return {{QStringLiteral("maxDevices"),
                m_world.coaching(caller.coachingCode).value(QStringLiteral("maxDevices")).toInt(2)},
        {QStringLiteral("devices"), devices}};
}

void SignInState::registerPush(const Caller &caller, const QString &token, const QString &platform)
{
    // Push tokens belong to the session, so a new sign-in starts without any. Registering a token
    // again just replaces its platform.
    sessionOf(caller).pushTokens.insert(token, platform);
}

void SignInState::unregisterPush(const Caller &caller, const QString &token)
{
    // Removing a token that was not registered changes nothing.
    sessionOf(caller).pushTokens.remove(token);
}

} // namespace qv::sample
