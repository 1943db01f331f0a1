/*
 * Keeps the chats list's three models (the doubts row, the requests, the other chats) and its
 * closing word in step with the data. Changes to the queries, the live state, the language, the
 * filter or the search all lead to rebuild(), which works everything out afresh from the queries
 * and the controller's own fields and then emits changed(). use() has to come first; without data,
 * rebuild() returns at once. The two writes are coroutines that mark their row or card busy, wait
 * for the backend, ask for the chats again on success and rebuild.
 */
#include "features/chat/chats_controller.h"
#include "chat/chat_message_item.h"

#include "app.h"
#include "app_services.h"
#include "chat/chat_live.h"
#include "chat/chat_presence_state.h"
#include "chat/chat_texts.h"
#include "chat/chat_typing.h"
#include "data/data_providers.h"
#include "features/chat/chats_list_rules.h"
#include "providers.h"
#include "router.h"
#include "session/session_controller.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString pillToneOf(chats::PillKind kind)
{
    switch (kind) {
    case chats::PillKind::Requested:
        return u"requested"_s;
    case chats::PillKind::TimeLeft:
        return u"timeLeft"_s;
    case chats::PillKind::None:
        return {};
    default:
        return u"ended"_s;
    }
}

// What the rows of one rebuild share, so that their times are reckoned from the same `now`. `deps`
// is borrowed from the controller and not owned.
struct ChatsRowContext
{
    QString me;
    QDateTime now;
    Language language = Language::English;
    const ChatsController::Dependencies *deps = nullptr;
};

// A given `ownSubtitle` replaces the last message's line, though a typing line still wins over it;
// the tick and attachment rules are told of both. `pinned` and `busy` keep their defaults for the
// caller to set.
ChatRowItem chatRowOf(const ChatSummary &chat, const ChatsRowContext &context,
    const std::optional<QString> &ownSubtitle = {}, const std::optional<QString> &ownTitle = {})
{
    // The source may be unset, and calling an empty std::function throws, so it is tested first. A
    // chat with an empty id is not asked about.
    const std::optional<QString> typer
        = context.deps->typer && !chat.id.isEmpty() ? context.deps->typer(chat.id) : std::nullopt;
    // Stays unset when there is no other member, no presence source or no word yet from the live
    // service, so rowOnline can tell "unknown" from "offline".
    std::optional<bool> presence;
    if (const std::optional<ChatMember> other = chat.other(context.me); other && context.deps->presence)
        presence = context.deps->presence(other->id);

    ChatRowItem row;
    row.chatId = chat.id;
    row.kind = chatKindName(chat.kind);
    row.title = ownTitle.value_or(chat.title);
    row.photoUrl = chat.photoUrl.value_or(QString());
    row.typing = typer.has_value();
    if (typer)
        row.line = chats::typingLine(chat, *typer, context.language);
    else
        row.line = ownSubtitle ? *ownSubtitle : lastLine(chat, context.language);
    row.time = chat.lastMessage ? chatTime(chat.lastAt, context.now, context.language) : QString();
    // Clamped as 64 bits before narrowing: -3 becomes 0, and 5,000,000,000, which would not fit a
    // 32-bit int, becomes 1,000,000. The badge text is made from the unclamped count.
    row.unread = int(std::clamp<qint64>(chat.unread, 0, 1000000));
    row.badge = chats::badgeText(chat.unread);
    row.muted = chat.muted;
    row.online = chats::rowOnline(chat, context.me, presence);
    const chats::Ticks ticks = chats::rowTicks(chat, row.typing, ownSubtitle.has_value());
    row.ticks = ticks == chats::Ticks::Seen ? u"seen"_s : ticks == chats::Ticks::Sent ? u"sent"_s : QString();
    row.attachment = chats::attachmentKind(chat, row.typing, ownSubtitle.has_value());
    const chats::StatusPill pill = chats::statusPill(chat, context.me, context.now);
    row.pill = chats::pillText(pill, context.language);
    // The tone follows the text rather than the kind, so a pill without text carries no tone.
    row.pillTone = row.pill.isEmpty() ? QString() : pillToneOf(pill.kind);
    return row;
}

} // namespace

// The models are made once and live as long as their parent, the controller. QML reads them as
// constant properties, so later updates must change their records, not the pointers.
ChatsController::ChatsController(QObject *parent)
    : QObject(parent), m_doubt(new RecordListModel(ChatRowItem::staticMetaObject, this)),
      m_requests(new RecordListModel(ChatRequestItem::staticMetaObject, this)),
      m_rows(new RecordListModel(ChatRowItem::staticMetaObject, this))
{ }

ChatsController::~ChatsController() = default;

// Call once, with `data` set: it is dereferenced here, and a second call would connect the signals
// again. The dependencies are stored before anything is connected because rebuild() reads them
// from m_deps.
void ChatsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    connect(&m_deps.data->myChats(), &Query::changed, this, &ChatsController::rebuild);
    connect(&m_deps.data->myChatSettings(), &Query::changed, this, &ChatsController::rebuild);
    if (m_deps.watchLive)
        m_deps.watchLive(this, [this] { liveChanged(); });
    rebuild();
}

// The functions made here hold plain pointers into the app, so the app must outlive whoever uses
// them. The API and the student's id are looked up at each call rather than stored, so a later
// call gets the current ones.
ChatsController::Dependencies ChatsController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    SessionController *sessions = app.sessions();
    Dependencies deps;
    deps.data = &app.services().data();
    deps.router = app.router();
    deps.api = [scope] { return scope->studyApi(); };
    deps.me = [sessions] {
        const std::optional<SignIn> active = sessions ? sessions->active() : std::nullopt;
        return active ? active->studentId : QString();
    };
    deps.desk = desktopBuild();
    // Who types and who is online come from the live service, as in the room.
    ChatLive *live = &app.services().chatLive();
    deps.typer = [live](const QString &chatId) -> std::optional<QString> {
        const std::optional<ChatTyper> typer = live->typers().typer(chatId);
        return typer ? std::optional(typer->name) : std::nullopt;
    };
    deps.presence = [live](const QString &studentId) -> std::optional<bool> {
        const ChatPresenceState &presence = live->presence();
        return presence.knowsPresence(studentId) ? std::optional(presence.online(studentId)) : std::nullopt;
    };
    deps.watchLive = [live](QObject *context, std::function<void()> changed) {
        QObject::connect(&live->typers(), &ChatTyping::changed, context, changed);
        QObject::connect(&live->presence(), &ChatPresenceState::changed, context, changed);
    };
    return deps;
}

void ChatsController::setLanguage(const QString &language)
{
    // An unchanged value returns early, here and in the other setters, so a binding that writes
    // back the same value causes no further rebuild or signal.
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
}

QString ChatsController::filter() const
{
    return chats::filterName(chats::Filter(m_filter));
}

void ChatsController::setFilter(const QString &filter)
{
    // Compared after conversion to the filter's number, so two names that convert to the same
    // filter count as no change.
    const int next = int(chats::filterNamed(filter));
    if (next == m_filter)
        return;
    m_filter = next;
    rebuild();
}

void ChatsController::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    rebuild();
}

void ChatsController::setChosenId(const QString &chatId)
{
    if (chatId == m_chosenId)
        return;
    m_chosenId = chatId;
    // No row carries the chosen id, so the signal is enough and the models stay as they are.
    Q_EMIT changed();
}

int ChatsController::unreadCount() const
{
    if (!m_deps.data)
        return 0;
    // Counted over all the student's chats, whatever the filter and search show; chats not loaded
    // yet count as an empty list.
    return chats::unreadChipCount(
        m_deps.data->myChats().value().value_or(QList<ChatSummary>()), m_deps.me ? m_deps.me() : QString());
}

bool ChatsController::newChatShown() const
{
    // Before use() has supplied data the answer is yes; afterwards the settings decide, and they
    // may still be missing.
    return !m_deps.data || chats::newChatShown(m_deps.data->myChatSettings().value());
}

bool ChatsController::chatsLoaded() const
{
    return m_deps.data && m_deps.data->myChats().hasValue();
}

bool ChatsController::chatsLoading() const
{
    return m_deps.data && m_deps.data->myChats().loading();
}

ErrorInfo ChatsController::chatsError() const
{
    return m_deps.data && m_deps.data->myChats().failed() ? ErrorInfo::from(m_deps.data->myChats().error())
                                                          : ErrorInfo();
}

// The models and the closing word are filled before changed() goes out, so a listener reads one
// consistent state. Setters called before use() just store their value, and the rebuild at the end
// of use() picks it up.
void ChatsController::rebuild()
{
    if (!m_deps.data)
        return;
    const ChatsRowContext context{.me = m_deps.me ? m_deps.me() : QString(),
        .now = m_deps.now(),
        .language = languageNamed(m_language),
        .deps = &m_deps};
    const QList<ChatSummary> all = m_deps.data->myChats().value().value_or(QList<ChatSummary>());
    // The search is trimmed and lower-cased for matching alone, so " Maths " searches for "maths"
    // while m_search keeps what was typed.
    const chats::ListContent content = chats::listContent(all, m_deps.data->myChatSettings().value(),
        context.me, m_search.trimmed().toLower(), chats::Filter(m_filter), context.language);

    QList<ChatRowItem> doubt;
    if (content.doubtsRowShown) {
        const ChatSummary chat
            = content.doubt.value_or(chats::placeholderDoubt(context.now, context.language));
        // True when the doubts chat does not exist yet or has no message. The row then shows the
        // tutors prompt instead of a last line, and a missing chat is stood in for by a
        // placeholder.
        const bool quiet = !content.doubt || !content.doubt->lastMessage;
        const std::optional<QString> subtitle = quiet
            ? std::optional<QString>(textIn(context.language, "qv::ChatsList",
                QT_TRANSLATE_NOOP("qv::ChatsList", "Ask your tutors — they answer here")))
            : std::nullopt;
        ChatRowItem row = chatRowOf(chat, context, subtitle, chats::doubtsWord(context.language));
        row.pinned = true;
        row.busy = m_opening;
        doubt.append(row);
    }
    m_doubt->setRecords(doubt);

    QList<ChatRequestItem> requests;
    // A hidden section leaves the list empty, and setting that empty list below takes away cards
    // shown earlier.
    if (content.requestsShown) {
        for (const ChatSummary &chat : content.requests) {
            ChatRequestItem card;
            card.chatId = chat.id;
            card.kind = chatKindName(chat.kind);
            card.title = chat.title;
            card.photoUrl = chat.photoUrl.value_or(QString());
            if (const std::optional<ChatMember> other = chat.other(context.me))
                card.course = other->courseTitle.value_or(QString());
            card.time = chatTime(chat.lastAt, context.now, context.language);
            card.reason = chat.requestReason.value_or(QString());
            // Busy is kept per chat id, so answering one request leaves the other cards free.
            card.busy = m_answering.contains(chat.id);
            requests.append(card);
        }
    }
    m_requests->setRecords(requests);

    QList<ChatRowItem> rows;
    for (const ChatSummary &chat : content.others)
        rows.append(chatRowOf(chat, context));
    m_rows->setRecords(rows);

    switch (content.closing) {
    case chats::Closing::NoChats:
        m_closing = u"noChats"_s;
        break;
    case chats::Closing::NoMatch:
        m_closing = u"noMatch"_s;
        break;
    case chats::Closing::NothingHere:
        m_closing = u"nothingHere"_s;
        break;
    case chats::Closing::None:
        m_closing.clear();
        break;
    }
    Q_EMIT changed();
}

void ChatsController::openChat(const QString &chatId)
{
    if (!m_deps.router || chatId.isEmpty())
        return;
    const QString location = pathFor(u"/chat/:chatId"_s, {{u"chatId"_s, chatId}});
    if (m_deps.desk)
        m_deps.router->go(location);
    else
        m_deps.router->push(location);
}

void ChatsController::openDoubts()
{
    // While a request to open the chat is under way, further taps do nothing, so it is not sent
    // twice.
    if (m_opening || !m_deps.data)
        return;
    // Looks through all chats, not just the filtered rows. If the list has not loaded, no doubts
    // chat is found and the backend is asked.
    const QList<ChatSummary> all = m_deps.data->myChats().value().value_or(QList<ChatSummary>());
    const auto doubt = std::find_if(
        all.cbegin(), all.cend(), [](const ChatSummary &chat) { return chat.kind == ChatKind::Doubt; });
    if (doubt != all.cend()) {
        // Pushed also on the desktop: the doubts chat is a page of its own.
        if (m_deps.router)
            m_deps.router->push(pathFor(u"/chat/:chatId"_s, {{u"chatId"_s, doubt->id}}));
        return;
    }
    if (m_deps.api)
        runOpenDoubts();
}

QCoro::Task<> ChatsController::runOpenDoubts()
{
    GuardedRun run(this);
    m_opening = true;
    rebuild();
    QCoro::Task<ChatSummary> opening = m_deps.api()->openMyDoubts();
    std::optional<ChatSummary> opened;
    std::exception_ptr failure;
    try {
        opened = co_await std::move(opening);
    } catch (...) {
        // Kept rather than reported here, so that success and failure both pass the check below
        // and clear the busy flag.
        failure = std::current_exception();
    }
    // The controller may be destroyed while the request is under way. Between the co_await and
    // this check only locals may be touched.
    if (!run.alive())
        co_return;
    m_opening = false;
    if (opened) {
        m_deps.data->myChats().refresh();
        if (m_deps.router)
            m_deps.router->push(pathFor(u"/chat/:chatId"_s, {{u"chatId"_s, opened->id}}));
    }
    // The refresh answers later, so the row's busy mark is cleared here, after a failure too. The
    // failure goes out last, when the row can be tapped again.
    rebuild();
    if (failure)
        Q_EMIT failed(ErrorInfo::from(failure));
}

void ChatsController::answer(const QString &chatId, bool accept)
{
    // A second answer to the same request is dropped until the first has finished; different
    // requests can run side by side.
    if (m_answering.contains(chatId) || !m_deps.api)
        return;
    runAnswer(chatId, accept);
}

// `chatId` is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle once it suspends.
QCoro::Task<> ChatsController::runAnswer(QString chatId, bool accept)
{
    GuardedRun run(this);
    m_answering.insert(chatId);
    rebuild();
    QCoro::Task<ChatSummary> answering = m_deps.api()->answerChatRequest(chatId, accept);
    std::optional<ChatSummary> answered;
    std::exception_ptr failure;
    try {
        answered = co_await std::move(answering);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!run.alive())
        co_return;
    m_answering.remove(chatId);
    if (answered) {
        // Accepted or declined, the chats are asked again; opening the chat is for an accepted
        // request, with the id from the backend's answer.
        m_deps.data->myChats().refresh();
        if (accept)
            openChat(answered->id);
    }
    rebuild();
    if (failure)
        Q_EMIT failed(ErrorInfo::from(failure));
}

void ChatsController::newChat()
{
    if (m_deps.router)
        m_deps.router->push(u"/chats/new"_s);
}

void ChatsController::retry()
{
    if (m_deps.data)
        m_deps.data->myChats().refresh();
}

void ChatsController::refresh()
{
    if (!m_deps.data)
        return;
    // No rebuild is needed here: both queries report through the changed signals connected in
    // use().
    m_deps.data->myChats().refresh();
    m_deps.data->myChatSettings().refresh();
}

} // namespace qv
