/*
 * Holds what is typed in the guardian block and passes it on after each change. Setters ignore an
 * unchanged value, store a new one and call update(), which refreshes the view and then reports to
 * the owner. Sending a code is a separate path: canSend() gates it, runSend() waits for the
 * backend, and a success starts the rest period. That period is judged by the clock, while the
 * timer only makes the view ask again.
 */
#include "features/store/guardian_fields_controller.h"

#include "app.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

namespace qv {

GuardianFieldsController::GuardianFieldsController(QObject *parent) : QObject(parent)
{
    m_cooldownEnd.setSingleShot(true);
    // Never early: the button comes back once the rest is really over.
    m_cooldownEnd.setTimerType(Qt::PreciseTimer);
    // canSend() changes by the passing of time alone, so without this signal the button would stay
    // disabled after the rest.
    connect(&m_cooldownEnd, &QTimer::timeout, this, &GuardianFieldsController::changed);
}

void GuardianFieldsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // A later call swaps the dependencies but keeps what the student has typed since the first
    // one.
    if (m_started)
        return;
    m_started = true;
    m_entry.minor = m_initialMinor;
    m_entry.name = m_initialName;
    m_entry.phone = guardianStartingPhone(m_initialPhone);
    Q_EMIT changed();
    // The owner hears the starting state once the block is in place.
    QMetaObject::invokeMethod(this, &GuardianFieldsController::update, Qt::QueuedConnection);
}

GuardianFieldsController::Dependencies GuardianFieldsController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.api = [scope] { return scope->studyApi(); },
        .clock = &QDateTime::currentDateTimeUtc,
        .showFailure =
            [](const std::exception_ptr &error) {
                KitHelpers::instance()->showMessage(errorText(error, currentLanguage()));
            }};
}

void GuardianFieldsController::setCodeRequired(bool required)
{
    if (m_codeRequired == required)
        return;
    m_codeRequired = required;
    update();
}

void GuardianFieldsController::setMinor(bool minor)
{
    if (m_entry.minor == minor)
        return;
    m_entry.minor = minor;
    update();
}

void GuardianFieldsController::setName(const QString &name)
{
    if (m_entry.name == name)
        return;
    m_entry.name = name;
    update();
}

void GuardianFieldsController::setPhone(const QString &phone)
{
    if (m_entry.phone == phone)
        return;
    m_entry.phone = phone;
    update();
}

void GuardianFieldsController::setCode(const QString &code)
{
    if (m_entry.code == code)
        return;
    m_entry.code = code;
    update();
}

void GuardianFieldsController::setAgreed(bool agreed)
{
    if (m_entry.agreed == agreed)
        return;
    m_entry.agreed = agreed;
    update();
}

bool GuardianFieldsController::canSend() const
{
    if (m_sending || !guardianPhoneSendable(m_entry.phone))
        return false;
    // Until a first success m_lastSent is invalid and nothing holds a send back. After one at
    // 10:00:00, sending opens again at 10:00:30, when the difference reaches 30,000 ms. Without a
    // clock there is no rest.
    return !m_lastSent.isValid() || !m_deps.clock
        || m_lastSent.msecsTo(m_deps.clock()) >= std::chrono::milliseconds(sendCooldown).count();
}

void GuardianFieldsController::sendCode()
{
    if (!canSend() || !m_deps.api)
        return;
    // The trimmed number is passed by value, so typing during the send can't change where the code
    // goes.
    runSend(m_entry.phone.trimmed());
}

QCoro::Task<> GuardianFieldsController::runSend(QString phone)
{
    GuardedRun run(this, &GuardianFieldsController::m_sending, &GuardianFieldsController::changed);
    QCoro::Task<> sending = m_deps.api()->sendGuardianCode(phone);
    const std::exception_ptr failure = co_await run.attempt(std::move(sending));
    // This comes before any member is used, as the controller may be gone after the wait.
    if (!run.end())
        co_return;
    // A failure leaves m_lastSent as it was, so it starts no new rest and the student can retry at
    // once.
    if (failure) {
        if (m_deps.showFailure)
            m_deps.showFailure(failure);
        co_return;
    }
    m_sent = true;
    // The time is stored before changed() goes out, so a view reading canSend() in response
    // already sees the rest.
    m_lastSent = m_deps.clock ? m_deps.clock() : QDateTime();
    m_cooldownEnd.start(sendCooldown);
    Q_EMIT changed();
}

void GuardianFieldsController::update()
{
    Q_EMIT changed();
    // Values set before use() refresh the view but aren't reported, since the starting values
    // would still replace some of them.
    if (m_started)
        Q_EMIT reported(report());
}

} // namespace qv
