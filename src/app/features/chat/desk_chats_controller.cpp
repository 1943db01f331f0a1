/*
 * Feeds the desktop chats page from two shared queries, the chat settings and the student's chats.
 * use() must run first with its data set: it connects both queries and builds the rows once, so
 * chats loaded earlier show at once. A change of the chats rebuilds the rows, while a change of
 * the settings only emits changed(), on which the gate is read again.
 */
#include "features/chat/desk_chats_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"

#include <algorithm>

namespace qv {

// The model is a child of the controller and stays the same object for its whole life, as the
// constant property requires; only its records change.
DeskChatsController::DeskChatsController(QObject *parent)
    : QObject(parent), m_chats(new RecordListModel(DeskChatRow::staticMetaObject, this))
{ }

DeskChatsController::~DeskChatsController() = default;

void DeskChatsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    connect(&m_deps.data->myChatSettings(), &Query::changed, this, &DeskChatsController::changed);
    connect(&m_deps.data->myChats(), &Query::changed, this, &DeskChatsController::rebuild);
    rebuild();
}

DeskChatsController::Dependencies DeskChatsController::dependenciesFrom(StudentApp &app)
{
    // The lambda asks the scope for the API at each call and holds a plain pointer, so the scope
    // must outlive the controller.
    AppScope *scope = &app.scope();
    return {
        .data = &app.services().data(), .router = app.router(), .api = [scope] { return scope->studyApi(); }};
}

QString DeskChatsController::gate() const
{
    if (!m_deps.data)
        return {};
    // Only loaded settings close the page (the last ones while they load
    // again or after a failed reload); none yet leaves it open.
    const std::optional<MyChatSettings> &settings = m_deps.data->myChatSettings().value();
    if (!settings)
        return {};
    // Availability is tested first: with chat unavailable and the rules not accepted, the gate is
    // "unavailable".
    if (!settings->available)
        return QStringLiteral("unavailable");
    if (!settings->rulesAccepted)
        return QStringLiteral("rules");
    return {};
}

bool DeskChatsController::chatsLoaded() const
{
    return m_deps.data && m_deps.data->myChats().hasValue();
}

ErrorInfo DeskChatsController::chatsError() const
{
    return m_deps.data && m_deps.data->myChats().failed() ? ErrorInfo::from(m_deps.data->myChats().error())
                                                          : ErrorInfo();
}

void DeskChatsController::rebuild()
{
    // Before the first load the list is simply empty; chatsLoaded() tells that apart from a
    // student without chats.
    QList<ChatSummary> chats = m_deps.data->myChats().value().value_or(QList<ChatSummary>());
    std::stable_sort(chats.begin(), chats.end(),
        [](const ChatSummary &a, const ChatSummary &b) { return a.lastAt > b.lastAt; });
    QList<DeskChatRow> rows;
    for (const ChatSummary &chat : chats) {
        DeskChatRow row;
        row.chatId = chat.id;
        row.title = chat.title;
        row.preview = chat.lastMessage ? chat.lastMessage->body.value_or(QString()) : QString();
        row.lastAt = chat.lastAt;
        // The count is clamped before it narrows from 64 bits to int: -1 becomes 0 and 5000000
        // becomes 1000000.
        row.unread = int(std::clamp<qint64>(chat.unread, 0, 1000000));
        row.muted = chat.muted;
        rows.append(row);
    }
    // The rows are set before the signal, so whoever reacts to changed() finds them in place.
    m_chats->setRecords(rows);
    Q_EMIT changed();
}

void DeskChatsController::openChat(const QString &chatId)
{
    if (m_deps.router)
        m_deps.router->go(pathFor(QStringLiteral("/chat/:chatId"), {{QStringLiteral("chatId"), chatId}}));
}

void DeskChatsController::retryChats()
{
    if (m_deps.data)
        m_deps.data->myChats().refresh();
}

void DeskChatsController::acceptRules()
{
    // A second press while the first request runs does nothing.
    if (m_busy || !m_deps.api)
        return;
    runAccept();
}

QCoro::Task<> DeskChatsController::runAccept()
{
    GuardedRun run(this, &DeskChatsController::m_busy, &DeskChatsController::busyChanged);
    try {
        QCoro::Task<void> accepting = m_deps.api()->acceptChatRules();
        co_await std::move(accepting);
        // The controller may be gone after the wait, so its members are touched only while the run
        // is alive. Nothing is marked accepted here: the gate opens once the refreshed settings
        // say so.
        if (run.alive()) {
            m_deps.data->myChatSettings().refresh();
            m_deps.data->myChats().refresh();
        }
    } catch (...) {
        if (run.alive())
            Q_EMIT failed(ErrorInfo::from(std::current_exception()));
    }
    run.end();
}

} // namespace qv
