/*
 * Runs the new-chat page from search to sent request. setSearch() restarts a timer, the timer
 * starts find(), and its answer fills both m_found and the model the view reads; choose() then
 * looks the person up in m_found by id. send() checks the input and hands copies to runSend(),
 * which makes the request and moves on to the new chat. use() must come first, as it supplies the
 * API and makes the timer.
 */
#include "features/chat/new_chat_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "live_test/live_test_clock.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/kit_language.h"
#include "ui/record_list_model.h"

using namespace Qt::StringLiterals;

namespace qv {

ChatPersonItem ChatPersonItem::of(const ChatPerson &person)
{
    // A missing course or photo becomes an empty string, so the view always reads plain text.
    return {.studentId = person.studentId,
        .name = person.name,
        .course = person.courseTitle.value_or(QString()),
        .photoUrl = person.photoUrl.value_or(QString())};
}

NewChatController::NewChatController(QObject *parent)
    : QObject(parent), m_results(new RecordListModel(ChatPersonItem::staticMetaObject, this))
{ }

NewChatController::~NewChatController() = default;

void NewChatController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // The callback reads the text when the timer fires, not when it was started. Without a clock
    // there is no timer, and typing starts no search.
    if (m_deps.clock)
        m_timer = m_deps.clock->makeTimer([this] { find(m_search.trimmed()); });
}

NewChatController::Dependencies NewChatController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    Dependencies deps;
    deps.data = &app.services().data();
    deps.router = app.router();
    deps.api = [scope] { return scope->studyApi(); };
    deps.clock = &scope->liveTestClock();
    return deps;
}

void NewChatController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT changed();
}

QVariant NewChatController::routePerson() const
{
    // A person picked from the results is not reported here, although one is chosen.
    return m_fromRoute && m_person ? QVariant::fromValue(*m_person) : QVariant();
}

void NewChatController::setRoutePerson(const QVariant &person)
{
    // The type must be exactly ChatPerson; anything else, an empty value included, leaves the
    // current person as it is.
    if (person.metaType() != QMetaType::fromType<ChatPerson>())
        return;
    m_person = person.value<ChatPerson>();
    m_fromRoute = true;
    Q_EMIT changed();
}

void NewChatController::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    // Each edit stops the running wait before a new one starts. With a delay of 350 ms, "an"
    // followed 200 ms later by "ann" gives one search, for "ann", 550 ms after the first edit.
    if (m_timer)
        m_timer->stop();
    if (m_search.trimmed().size() >= minimumSearch) {
        if (m_timer)
            m_timer->start(m_deps.searchDelay);
    } else {
        // A text that is too short, such as " a " with one letter after trimming, clears the
        // results at once. A longer one leaves the earlier results standing until its answer
        // comes.
        m_found.clear();
        m_results->setRecords(QList<ChatPersonItem>());
        m_searchError = ErrorInfo();
    }
    Q_EMIT changed();
}

bool NewChatController::searchPending() const
{
    return m_timer && m_timer->active();
}

bool NewChatController::noneFound() const
{
    // Each condition rules out a moment when an empty list does not yet mean that nobody was
    // found: too little text, a running or waiting search, or a failed one.
    return m_search.trimmed().size() >= minimumSearch && !searching() && !searchPending()
        && !m_searchError.failed() && m_found.isEmpty();
}

// The query is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
QCoro::Task<> NewChatController::find(QString query)
{
    if (!m_deps.api)
        co_return;
    GuardedRun run(this);
    // This is a count and not a flag because searches can overlap: when the first of two ends, it
    // falls from 2 to 1 and searching() stays true.
    ++m_searching;
    Q_EMIT changed();
    QCoro::Task<QList<ChatPerson>> finding = m_deps.api()->findChatStudents(query);
    std::optional<QList<ChatPerson>> found;
    std::exception_ptr failure;
    try {
        found = co_await std::move(finding);
    } catch (...) {
        failure = std::current_exception();
    }
    // Past this point members are used, so a controller that went away during the wait must end
    // the coroutine here.
    if (!run.alive())
        co_return;
    --m_searching;
    if (failure) {
        m_searchError = ErrorInfo::from(failure);
    } else if (m_search.trimmed() == query) {
        // An answer for a text no longer typed is dropped.
        m_found = *found;
        QList<ChatPersonItem> items;
        for (const ChatPerson &person : m_found)
            items.append(ChatPersonItem::of(person));
        m_results->setRecords(items);
        m_searchError = ErrorInfo();
    }
    Q_EMIT changed();
}

ChatPersonItem NewChatController::person() const
{
    return m_person ? ChatPersonItem::of(*m_person) : ChatPersonItem();
}

void NewChatController::choose(const QString &studentId)
{
    // An id that is not among the results changes nothing.
    for (const ChatPerson &person : std::as_const(m_found)) {
        if (person.studentId == studentId) {
            m_person = person;
            // Picking someone here also lifts the route's hold, so canChange() becomes true.
            m_fromRoute = false;
            Q_EMIT changed();
            return;
        }
    }
}

void NewChatController::change()
{
    if (!canChange())
        return;
    m_person.reset();
    Q_EMIT changed();
}

void NewChatController::setReason(const QString &reason)
{
    // The limit counts UTF-16 units, so an emoji can take two or more of the 200. Spaces at the
    // ends count too, as they are trimmed only on sending.
    const QString kept = reason.left(maximumReason);
    if (kept == m_reason)
        return;
    m_reason = kept;
    Q_EMIT changed();
}

void NewChatController::send()
{
    // The sending flag keeps a second press from making a second request.
    if (!m_person || m_sending || !m_deps.api)
        return;
    const QString reason = m_reason.trimmed();
    if (reason.isEmpty()) {
        Q_EMIT message(textIn(languageNamed(m_language), "qv::NewChat",
            QT_TRANSLATE_NOOP("qv::NewChat", "Write why you want to chat.")));
        return;
    }
    // The person is copied, so a later choice cannot change whom the running request or its
    // message names.
    runSend(*m_person, reason);
}

QCoro::Task<> NewChatController::runSend(ChatPerson person, QString reason)
{
    GuardedRun run(this, &NewChatController::m_sending, &NewChatController::changed);
    QCoro::Task<ChatSummary> requesting = m_deps.api()->requestChat(person.studentId, reason);
    std::optional<ChatSummary> chat;
    std::exception_ptr failure;
    try {
        chat = co_await std::move(requesting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!run.alive())
        co_return;
    if (failure) {
        // The run ends before the signal, so a listener finds sending already over and can offer
        // another try.
        run.end();
        Q_EMIT failed(ErrorInfo::from(failure));
        co_return;
    }
    // The chats are asked again before the page changes, so that the list can pick up the new
    // chat.
    if (m_deps.data)
        m_deps.data->myChats().refresh();
    run.end();
    Q_EMIT message(textIn(
        languageNamed(m_language), "qv::NewChat", QT_TRANSLATE_NOOP("qv::NewChat", "Request sent to %1"))
                       .arg(person.name));
    if (m_deps.router) {
        // The new chat takes this page's place: Back does not return to the
        // sent form.
        const QString location = pathFor(u"/chat/:chatId"_s, {{u"chatId"_s, chat->id}});
        // Popping first keeps the pages below: a stack of list and form becomes list and chat.
        // With nothing to pop, go() is used instead.
        if (m_deps.router->canPop()) {
            m_deps.router->pop();
            m_deps.router->push(location);
        } else {
            m_deps.router->go(location);
        }
    }
}

} // namespace qv
