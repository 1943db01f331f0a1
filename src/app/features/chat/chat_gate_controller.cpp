/*
 * Works out which page the chat gate shows from the cached chat settings and sends the student's
 * acceptance of the rules to the backend. The gate state is not stored: each getter works it out
 * from the settings query, and that query's change signal is passed on as `changed`. Until use()
 * has been called the gate reads as loading and acceptRules() does nothing.
 */
#include "features/chat/chat_gate_controller.h"

#include "app.h"
#include "app_services.h"
#include "chat/chat_availability.h"
#include "data/data_providers.h"
#include "providers.h"
#include "ui/guarded_run.h"

using namespace Qt::StringLiterals;

namespace qv {

ChatGate chatGate(const std::optional<MyChatSettings> &settings, bool failed)
{
    // Settings that are present win over a failure: with both a value and `failed`, the value
    // still decides between Unavailable, Rules and Open.
    if (settings) {
        if (!chatAvailable(settings))
            return ChatGate::Unavailable;
        return settings->rulesAccepted ? ChatGate::Open : ChatGate::Rules;
    }
    return failed ? ChatGate::Open : ChatGate::Loading;
}

ChatGateController::ChatGateController(QObject *parent) : QObject(parent) { }

ChatGateController::~ChatGateController() = default;

void ChatGateController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    connect(&m_deps.data->myChatSettings(), &Query::changed, this, &ChatGateController::changed);
    Q_EMIT changed();
}

ChatGateController::Dependencies ChatGateController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(), .api = [scope] { return scope->studyApi(); }};
}

ChatGate ChatGateController::gate() const
{
    if (!m_deps.data)
        return ChatGate::Loading;
    const QueryOf<MyChatSettings> &settings = m_deps.data->myChatSettings();
    return chatGate(settings.value(), settings.failed());
}

QString ChatGateController::page() const
{
    switch (gate()) {
    case ChatGate::Unavailable:
        return u"unavailable"_s;
    case ChatGate::Rules:
        return u"rules"_s;
    case ChatGate::Open:
        return u"open"_s;
    case ChatGate::Loading:
        break;
    }
    return u"loading"_s;
}

bool ChatGateController::closed() const
{
    const ChatGate now = gate();
    return now == ChatGate::Unavailable || now == ChatGate::Rules;
}

void ChatGateController::acceptRules()
{
    if (m_busy || !m_deps.api)
        return;
    runAccept();
}

QCoro::Task<> ChatGateController::runAccept()
{
    GuardedRun run(this, &ChatGateController::m_busy, &ChatGateController::busyChanged);
    QCoro::Task<void> accepting = m_deps.api()->acceptChatRules();
    const std::exception_ptr failure = co_await run.attempt(std::move(accepting));
    // The controller can be destroyed while the request is awaited, so nothing of it may be
    // touched before this check.
    if (!run.alive())
        co_return;
    if (failure) {
        run.end();
        Q_EMIT failed(ErrorInfo::from(failure));
        co_return;
    }
    // Success does not open the gate directly. The page moves on only when the refreshed settings
    // query reports a change.
    m_deps.data->myChatSettings().refresh();
    m_deps.data->myChats().refresh();
    run.end();
}

} // namespace qv
