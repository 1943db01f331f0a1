/*
 * Runs one open chat room for its views: it loads the chat, merges live events into the messages,
 * sends and attaches, and carries out menu actions. use() supplies the services, start() begins a
 * session and close() ends it. The coroutines that load, send or act take an Open first and ask it
 * after a wait, so a late reply cannot touch a room that has moved on. New message lists pass
 * through setMessages(), which applies the search and signals the views; syncList() then refills
 * the list model. Questions go out as numbered tickets and come back through answer().
 */
#include "features/chat/chat_room_controller.h"
#include "chat/chat_message_item.h"

#include "api/study_files.h"
#include "app.h"
#include "app_services.h"
#include "chat/chat_live.h"
#include "chat/chat_logging.h"
#include "chat/chat_presence_state.h"
#include "chat/chat_texts.h"
#include "chat/chat_typing.h"
#include "data/data_providers.h"
#include "features/chat/chat_composer_rules.h"
#include "features/chat/chat_room_rules.h"
#include "features/chat/chat_room_texts.h"
#include "l10n/language_notifier.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "providers.h"
#include "router.h"
#include "ui/error_text.h"
#include "ui/kit_helpers.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QSet>

#include <QCoroSignal>

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Holds the view's answer to one question until the asking coroutine reads
// it; the answer may come before the coroutine waits.
class ChatAnswerWaiter : public QObject
{
    Q_OBJECT

public:
    // Only the first value is kept, so a second one can neither change the answer nor wake the
    // coroutine again.
    void give(const QVariant &value)
    {
        if (given)
            return;
        // Stored before the signal goes out, because the signal resumes the coroutine and that
        // reads the value at once.
        given = value;
        Q_EMIT answered(true);
    }

    // Unset means no answer yet. An invalid QVariant inside it is an answer too: the question
    // ended without a reply, as when the room closes.
    std::optional<QVariant> given;

Q_SIGNALS:
    void answered(bool given);
};

// The names are what status() hands to the views, so they must match what those compare with. The
// switch has no default, which lets the compiler warn when a new status is added; a value outside
// the enum would read as "open".
QString chatStatusName(ChatStatus status)
{
    switch (status) {
    case ChatStatus::Requested:
        return u"requested"_s;
    case ChatStatus::Declined:
        return u"declined"_s;
    case ChatStatus::Closed:
        return u"closed"_s;
    case ChatStatus::Expired:
        return u"expired"_s;
    case ChatStatus::Open:
        break;
    }
    return u"open"_s;
}

// A coroutine of its own so that its frame holds the StudyFiles object, taken by value, until the
// upload has ended. Calling uploadChatFile on a temporary and returning that task would let the
// object go while the upload still runs.
QCoro::Task<ChatUpload> uploadChatFileWith(StudyFiles files, QString chatId, QByteArray bytes, QString name)
{
    co_return co_await files.uploadChatFile(std::move(chatId), std::move(bytes), std::move(name));
}

ChatQuestion confirmQuestion(const ChatConfirm &texts)
{
    ChatQuestion question;
    question.kind = u"confirm"_s;
    question.title = texts.title;
    question.body = texts.body;
    question.yes = texts.yes;
    question.danger = texts.danger;
    return question;
}

// Carries only its kind; the title, the body and the yes text stay empty. The reply is the reason
// itself, not a yes.
ChatQuestion reasonQuestion()
{
    ChatQuestion question;
    question.kind = u"reportReason"_s;
    return question;
}

QString roomFailure(const std::exception_ptr &failure)
{
    return errorText(failure, currentLanguage());
}

} // namespace

// The keys are the contract with the view that receives asked(). Each one is present for each kind
// of question, with choices filled only for the mute sheet.
QVariantMap ChatQuestion::toMap() const
{
    return {{u"kind"_s, kind}, {u"title"_s, title}, {u"body"_s, body}, {u"yes"_s, yes}, {u"danger"_s, danger},
        {u"choices"_s, choices}};
}

// A room that was open when a step began, to ask after each wait.
struct ChatRoomController::Open
{
    // A QPointer, since the controller may be deleted during a wait; it then reads null and
    // alive() is false without touching the object.
    QPointer<ChatRoomController> room;
    // Compared instead of the chat id, so that closing and reopening the same chat also ends old
    // steps. A step holding session 1 finds session 2 after close() and 3 after the next start(),
    // though the id is the same.
    quint64 session = 0;

    bool alive() const { return room && room->m_open && room->m_session == session; }
};

ChatRoomController::ChatRoomController(QObject *parent) : QObject(parent), m_list(new ChatMessageList(this))
{
    // Connected here, before a view can connect, and Qt calls slots in the order of connection.
    // The list model is therefore refilled by the time a view's own handler runs.
    connect(this, &ChatRoomController::changed, this, &ChatRoomController::syncList);
    connect(this, &ChatRoomController::messagesChanged, this, &ChatRoomController::syncList);
    // The texts the views read (subtitle, menus, panels, the pinned line)
    // are made when read: a new language reads them again.
    followLanguage(this, [this] {
        Q_EMIT changed();
        Q_EMIT messagesChanged();
    });
}

ChatRoomController::~ChatRoomController()
{
    // Wakes the coroutines that still wait for an answer while the members exist; they find m_open
    // false and leave the room alone.
    close();
}

// Expected once, before the room can work. A chat id set earlier was only stored by setChatId(),
// so its room is started here.
void ChatRoomController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        // Much of what the views read is worked out from these queries, such as attention() and
        // attachNote(), so a change there is passed on as a change of the room.
        connect(&m_deps.data->myChats(), &Query::changed, this, &ChatRoomController::changed);
        connect(&m_deps.data->myChatSettings(), &Query::changed, this, &ChatRoomController::changed);
    }
    if (m_deps.watchLive)
        m_deps.watchLive(this, [this] { Q_EMIT changed(); });
    if (!m_chatId.isEmpty())
        start(m_chatId);
}

// The functions keep plain pointers into the app, so its scope, router and services must outlive
// the controller. The ask function is left empty, which sends questions to the view through
// askView(). The API, the upload service and the student's id are fetched at each call, not held
// from the time the room was made.
ChatRoomController::Dependencies ChatRoomController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    Router *router = app.router();
    ChatLive *live = &app.services().chatLive();
    return {
        .api = [scope] { return scope->studyApi(); },
        .upload =
            [scope](QString chatId, QByteArray bytes, QString name) {
                return uploadChatFileWith(
                    scope->studyFiles(), std::move(chatId), std::move(bytes), std::move(name));
            },
        .live = live,
        .data = &app.services().data(),
        .picker = &scope->mediaPicker(),
        .me =
            [scope] {
                // Signed out gives an empty id, not an error, so callers of me() must cope with an
                // empty string.
                const std::optional<SignIn> signIn = scope->activeSignIn();
                return signIn ? signIn->studentId : QString();
            },
        .ask = {},
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .push =
            [router](const QString &location, const QVariant &extra) {
                if (router)
                    router->push(location, extra);
            },
        .copy =
            [](const QString &text) {
                if (QClipboard *clipboard = QGuiApplication::clipboard())
                    clipboard->setText(text);
            },
        .now = [] { return QDateTime::currentDateTime(); },
        // Who is online and who types come from the live service.
        .presence = [live](const QString &studentId) -> std::optional<bool> {
            // No value means that nothing has been heard about this student, which differs from
            // offline: online() then falls back on what the server said with the chat.
            const ChatPresenceState &presence = live->presence();
            return presence.knowsPresence(studentId) ? std::optional(presence.online(studentId))
                                                     : std::nullopt;
        },
        .typer = [live](const QString &chatId) { return live->typers().typer(chatId); },
        .watchLive =
            [live](QObject *context, std::function<void()> changed) {
                // Tied to the context object, so Qt drops both connections when the room is
                // deleted and the callback cannot outlive it.
                QObject::connect(&live->typers(), &ChatTyping::changed, context, changed);
                QObject::connect(&live->presence(), &ChatPresenceState::changed, context, changed);
            },
        .resolve = [scope](const QString &path) { return scope->config().resolve(path); },
    };
}

// Before use() has supplied the API the id is only remembered. Setting the same id again does
// nothing, so it cannot serve as a reload.
void ChatRoomController::setChatId(const QString &chatId)
{
    if (chatId == m_chatId)
        return;
    m_chatId = chatId;
    Q_EMIT chatIdChanged();
    if (m_deps.api)
        start(chatId);
}

// Ends the previous session, clears what belonged to the old chat and then begins the new one. An
// empty id, or missing services, leaves a cleared and closed room.
void ChatRoomController::start(const QString &chatId)
{
    close();
    if (m_chatId != chatId) {
        m_chatId = chatId;
        Q_EMIT chatIdChanged();
    }
    m_chat.reset();
    m_messages.clear();
    m_more = false;
    m_error = nullptr;
    // Steps of the old session return without resetting these flags, since alive() is false for
    // them. Left set, a flag would block the new room: m_sending would make sendNow() return at
    // once.
    m_loadingOlder = m_sending = m_answering = m_searching = false;
    m_searchText.clear();
    m_replyTo.reset();
    m_pending.reset();
    m_pendingPdf = false;
    m_members.reset();
    if (chatId.isEmpty() || !m_deps.live || !m_deps.api) {
        setMessages({});
        Q_EMIT changed();
        return;
    }
    // Must come before load(), which takes its Open from these two values. The count rises here as
    // well as in close(), so a session number is not used twice.
    m_open = true;
    ++m_session;
    m_deps.live->setOpenChatId(chatId);
    // Both connections are kept so that close() can cut them. Otherwise each start would add
    // another pair and events would be handled several times.
    m_events = connect(&m_deps.live->hub(), &ChatHub::received, this, &ChatRoomController::onEvent);
    // The hub was down or the app away: pushes may have been missed.
    m_latest = connect(m_deps.live, &ChatLive::latestNeeded, this, [this] {
        // Without a chat the first load is still under way or has failed, and there is nothing yet
        // to bring up to date.
        if (m_open && m_chat)
            refreshLatest();
    });
    followBlocked();
    // With m_chat already reset this empties the list model, so the old chat's messages are gone
    // before the new ones are asked for.
    setMessages({});
    Q_EMIT changed();
    load();
}

// May be called repeatedly: a room that is not open returns at once. The state is marked closed
// before the waiting questions are ended, because their coroutines run on from inside this call.
// The messages stay until the next start().
void ChatRoomController::close()
{
    if (!m_open)
        return;
    m_open = false;
    ++m_session;
    if (m_deps.live)
        m_deps.live->releaseOpenChatId(m_chatId);
    disconnect(m_events);
    disconnect(m_latest);
    // Questions still open end unanswered; their steps find the room closed.
    const QList<QObject *> waiting = m_questions.values();
    // Emptied before the answers go out. Each give() can run a coroutine on at once, so the loop
    // walks its own copy and the map no longer holds tickets that are done.
    m_questions.clear();
    for (QObject *question : waiting)
        static_cast<ChatAnswerWaiter *>(question)->give({});
}

// The list of blocked students belongs to the student, not to one chat. It is therefore taken
// once, kept over later starts, and connected only once.
void ChatRoomController::followBlocked()
{
    if (!m_deps.data || m_blocked)
        return;
    m_blocked = m_deps.data->blockedStudents();
    connect(m_blocked.get(), &Query::changed, this, &ChatRoomController::changed);
}

// To be called before the first wait of a step; taken later, it would hold the session of
// whichever room is open by then. The cast is needed because this method is const while the
// pointer is not.
ChatRoomController::Open ChatRoomController::opened() const
{
    return {const_cast<ChatRoomController *>(this), m_session};
}

QString ChatRoomController::me() const
{
    return m_deps.me ? m_deps.me() : QString();
}

QDateTime ChatRoomController::now() const
{
    return m_deps.now ? m_deps.now() : QDateTime::currentDateTime();
}

// Default settings stand in until the query has a value, so callers always get limits to work
// with.
MyChatSettings ChatRoomController::settings() const
{
    if (!m_deps.data)
        return {};
    return m_deps.data->myChatSettings().value().value_or(MyChatSettings{});
}

// The member of the chat who is not this student, as the summary tells it. Empty before the first
// load, so callers need a fallback for the name.
std::optional<ChatMember> ChatRoomController::other() const
{
    return m_chat ? m_chat->other(me()) : std::nullopt;
}

// A closed room says nothing: a failure that arrives late would otherwise show up over another
// screen.
void ChatRoomController::tell(const QString &text)
{
    if (m_open && m_deps.showMessage)
        m_deps.showMessage(text);
}

// The one way to replace the messages while the room runs, as it keeps m_shown in step and signals
// the views. The list runs from oldest to newest: older() takes its first entry as the boundary
// and sendNow() appends at the end.
void ChatRoomController::setMessages(QList<ChatMessage> messages)
{
    m_messages = std::move(messages);
    refilter();
}

// m_messages keeps everything loaded and m_shown only what the search leaves. Filtering always
// starts from the full list, so shortening the query brings messages back.
void ChatRoomController::refilter()
{
    m_shown = searchHits(m_messages, searchQuery(m_searchText));
    Q_EMIT messagesChanged();
}

// Runs on both signals and hands over a full new input each time, so a caller need not say what
// has changed. Until the chat is loaded the list stays empty, which is why m_chat is set before
// setMessages() in load().
void ChatRoomController::syncList()
{
    if (!m_chat) {
        m_list->clear();
        return;
    }
    // Set before the input, so that the new rows are made with the current time.
    m_list->setNow(now());
    m_list->setInput({.chat = *m_chat,
        .members = m_members.value_or(QList<ChatMember>()),
        .messages = m_shown,
        .searching = searchActive(),
        .moreEarlier = m_more,
        .loadingEarlier = m_loadingOlder});
}

// Loading and live updates.

QCoro::Task<> ChatRoomController::load()
{
    // The session and the id are both copied before the wait, since the members may belong to
    // another chat by the time the reply comes.
    const Open open = opened();
    const QString chatId = m_chatId;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        ChatPage page = co_await api->myChatMessages(chatId);
        if (!open.alive())
            co_return;
        m_chat = std::move(page.chat);
        m_more = page.hasMore;
        m_error = nullptr;
        setMessages(std::move(page.messages));
        Q_EMIT changed();
        if (m_deps.data)
            m_deps.data->myChats().refresh();
    } catch (...) {
        if (open.alive()) {
            m_error = std::current_exception();
            Q_EMIT changed();
        }
        co_return;
    }
    // Outside the try block: loadMembers() handles its own failure, and missing members must not
    // turn a loaded chat into an error.
    co_await loadMembers();
}

// Only groups have a member list to fetch. In other chats m_members stays unset, and memberRows()
// gives no rows.
QCoro::Task<> ChatRoomController::loadMembers()
{
    if (!m_chat || m_chat->kind != ChatKind::Group)
        co_return;
    const Open open = opened();
    const QString chatId = m_chatId;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QList<ChatMember> members = co_await api->myChatMembers(chatId);
        if (!open.alive())
            co_return;
        m_members = std::move(members);
        Q_EMIT changed();
    } catch (...) {
        // Logged but not shown, since the room works without the list. The log is written in
        // English whatever language the student has chosen.
        qCDebug(lcChat).noquote() << u"Chat "_s + chatId + u" members: "_s
                + errorText(std::current_exception(), Language::English);
    }
}

// Asks for the page before the oldest loaded message and joins it on in front. With messages from
// 10:00 to 12:00 loaded, it asks for what came before 10:00. Nothing happens when there are no
// more, none are loaded, or a page is already on its way.
QCoro::Task<> ChatRoomController::older()
{
    if (!m_more || m_loadingOlder || m_messages.isEmpty() || !m_open)
        co_return;
    const Open open = opened();
    const QString chatId = m_chatId;
    // Set before the wait, so that further calls during it return at the check above.
    m_loadingOlder = true;
    Q_EMIT changed();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        const std::optional<QDateTime> before = m_messages.first().at;
        QCoro::Task<ChatPage> reading = api->myChatMessages(chatId, before);
        const ChatPage page = co_await std::move(reading);
        if (!open.alive())
            co_return;
        m_more = page.hasMore;
        setMessages(withOlderPage(m_messages, page.messages));
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
    }
    // Reached after success and failure alike. Without this a failed page would leave the flag set
    // and stop all later ones; m_more is unchanged then, so scrolling on asks again.
    if (open.alive()) {
        m_loadingOlder = false;
        Q_EMIT changed();
    }
}

// The hub reports events of all chats, so each kind is first compared with the open one. Events
// before the first load are taken too.
void ChatRoomController::onEvent(const ChatEvent &event)
{
    if (!m_open)
        return;
    if (const auto *pushed = std::get_if<ChatMessageEvent>(&event)) {
        if (pushed->message.chatId != m_chatId)
            return;
        // An empty result means that the pushed message changes nothing, and the views are not
        // disturbed.
        if (std::optional<QList<ChatMessage>> merged = withPushed(m_messages, pushed->message))
            setMessages(std::move(*merged));
    } else if (const auto *changedChat = std::get_if<ChatChangedEvent>(&event)) {
        if (changedChat->chatId != m_chatId)
            return;
        // The event says that something changed but its content is not used here, so both the
        // latest page and the members are read again. The two run side by side, and each handles
        // its own failure.
        refreshLatest();
        loadMembers();
    } else if (const auto *read = std::get_if<ChatReadEvent>(&event)) {
        // The student's own reading, perhaps on another device, must not mark messages as seen by
        // others. Readers carry a prefix: for the id 42 the event to skip has the reader "s:42".
        if (read->chatId != m_chatId || read->reader == u"s:"_s + me())
            return;
        setMessages(seenUpTo(m_messages, read->at));
    }
}

// Reads the newest page again and joins it to what is already loaded, so that older pages the
// student scrolled to are kept. Failure is only logged: what is on screen stays, and callers that
// await this go on as if it had worked.
QCoro::Task<> ChatRoomController::refreshLatest()
{
    if (!m_open)
        co_return;
    const Open open = opened();
    const QString chatId = m_chatId;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        ChatPage page = co_await api->myChatMessages(chatId);
        if (!open.alive())
            co_return;
        SplicedPage spliced = splicedLatest(m_messages, page.messages);
        m_chat = std::move(page.chat);
        // The page's hasMore speaks of what precedes that page. If older messages were kept,
        // m_more must still speak of the oldest of those. Say 80 messages are loaded back to the
        // first and a page of 30 has hasMore true: m_more stays false, else older() would ask for
        // nothing.
        if (spliced.keptNone)
            m_more = page.hasMore;
        setMessages(std::move(spliced.messages));
        Q_EMIT changed();
        if (m_deps.data)
            m_deps.data->myChats().refresh();
    } catch (...) {
        qCDebug(lcChat).noquote() << u"Chat "_s + chatId + u": "_s
                + errorText(std::current_exception(), Language::English);
    }
}

// The composer.

QCoro::Task<> ChatRoomController::sendNow(QString text)
{
    const QString body = text.trimmed();
    if (m_sending || !m_open || (body.isEmpty() && !m_pending))
        co_return;
    const Open open = opened();
    const QString chatId = m_chatId;
    // The file and the reply target are copied now, so that a change in the composer during the
    // upload does not alter the message being sent.
    const std::optional<PickedFile> file = m_pending;
    const bool pdf = m_pendingPdf;
    const std::optional<QString> replyId = m_replyTo ? std::optional(m_replyTo->id) : std::nullopt;
    m_sending = true;
    Q_EMIT changed();
    bool done = false;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        std::optional<QString> fileId;
        if (file) {
            // Arguments are made before the wait: the compiler mishandles
            // temporaries that live across a co_await.
            const QString name = uploadName(file->name, pdf);
            QCoro::Task<ChatUpload> uploading = m_deps.upload(chatId, file->bytes, name);
            const ChatUpload upload = co_await std::move(uploading);
            fileId = upload.fileId;
        }
        const std::optional<QString> sentBody = body.isEmpty() ? std::nullopt : std::optional(body);
        QCoro::Task<ChatMessage> sending = api->sendMyChatMessage(chatId, sentBody, fileId, replyId);
        const ChatMessage stored = co_await std::move(sending);
        if (!open.alive())
            co_return;
        // The hub may have brought it first.
        const bool known = std::any_of(m_messages.begin(), m_messages.end(),
            [&](const ChatMessage &message) { return message.id == stored.id; });
        if (!known)
            setMessages(m_messages + QList<ChatMessage>{stored});
        // Cleared only after the server has stored the message. On failure the file and the reply
        // stay in the composer, ready for another try.
        m_pending.reset();
        m_pendingPdf = false;
        m_replyTo.reset();
        if (m_deps.data)
            m_deps.data->myChats().refresh();
        done = true;
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
    }
    if (open.alive()) {
        m_sending = false;
        Q_EMIT changed();
        // Comes after m_sending is cleared, so a view that reacts by sending again is not turned
        // away.
        Q_EMIT actionFinished(u"send"_s, done);
    }
}

// Takes the choice by value because it is read again after the wait, in the failure texts.
// Anything other than "pdf" and "camera" opens the gallery. No file picked means no message, just
// actionFinished with false.
QCoro::Task<> ChatRoomController::attachNow(QString choice)
{
    if (!m_open || !m_deps.picker)
        co_return;
    const Open open = opened();
    // One copy of the limits serves the picker, the check and the texts, so a refusal names the
    // same limit that was applied.
    const MyChatSettings limits = settings();
    bool done = false;
    try {
        std::optional<PickedFile> file;
        if (choice == u"pdf"_s)
            file = co_await m_deps.picker->pickPdf();
        else
            file = co_await m_deps.picker->pickPhoto(choice == u"camera"_s, limits.maxImageBytes);
        if (!open.alive())
            co_return;
        if (file) {
            // The content decides, not the name: a PDF by another name is
            // still a PDF, and every file is held to its own limit.
            const AttachmentVerdict verdict = attachmentVerdict(*file, limits);
            switch (verdict) {
            case AttachmentVerdict::PdfTooLarge:
                tell(pdfTooLargeText(limits, currentLanguage()));
                break;
            case AttachmentVerdict::PhotoTooLarge:
                tell(photoTooLargeText(limits, currentLanguage()));
                break;
            case AttachmentVerdict::Pdf:
            case AttachmentVerdict::Photo:
                // The verdict, not the student's choice, decides the kind. pendingThumbnail() and
                // the upload name depend on this flag, so it must change together with m_pending.
                // A refused file leaves the earlier pending one in place.
                m_pendingPdf = verdict == AttachmentVerdict::Pdf;
                m_pending = std::move(file);
                done = true;
                Q_EMIT changed();
                break;
            }
        }
    } catch (const PickFailure &failure) {
        if (open.alive()) {
            // Only an unreadable photo has a text of its own here; other reasons are told as too
            // large, worded by what the student chose to pick.
            if (failure.reason() == PickFailure::Reason::PhotoUnreadable)
                tell(photoUnreadableText(currentLanguage()));
            else if (choice == u"pdf"_s)
                tell(pdfTooLargeText(limits, currentLanguage()));
            else
                tell(photoTooLargeText(limits, currentLanguage()));
        }
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
    }
    if (open.alive())
        Q_EMIT actionFinished(u"attach"_s, done);
}

// Accepts or declines a chat request. m_answering blocks a second answer while the first is on its
// way.
QCoro::Task<> ChatRoomController::answerNow(bool accept)
{
    if (m_answering || !m_open)
        co_return;
    const Open open = opened();
    const QString chatId = m_chatId;
    m_answering = true;
    Q_EMIT changed();
    bool done = false;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        ChatSummary updated = co_await api->answerChatRequest(chatId, accept);
        if (!open.alive())
            co_return;
        // The returned summary is shown at once, so the request form can go before the messages
        // have been read again.
        m_chat = std::move(updated);
        Q_EMIT changed();
        co_await refreshLatest();
        done = true;
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
    }
    if (open.alive()) {
        m_answering = false;
        Q_EMIT changed();
        Q_EMIT actionFinished(u"answer"_s, done);
    }
}

// Questions.

QCoro::Task<std::optional<QString>> ChatRoomController::ask(ChatQuestion question)
{
    if (m_deps.ask)
        co_return co_await m_deps.ask(std::move(question));
    co_return co_await askView(std::move(question));
}

QCoro::Task<std::optional<QString>> ChatRoomController::askView(ChatQuestion question)
{
    const int ticket = ++m_lastTicket;
    // Goes later, not with this frame: the answer resumes this coroutine
    // from inside the waiter's own signal.
    const QPointer<ChatAnswerWaiter> waiter = new ChatAnswerWaiter;
    // Registered before the signal, because a view may call answer() from inside its own handler,
    // and the ticket must be found then.
    m_questions.insert(ticket, waiter.data());
    Q_EMIT asked(ticket, question.toMap());
    // If the answer came during the signal above, answered() has already fired and waiting for it
    // would never end.
    if (!waiter->given)
        co_await qCoro(waiter.data(), &ChatAnswerWaiter::answered);
    const QVariant value = waiter->given.value_or(QVariant());
    waiter->deleteLater();
    // An empty reply counts as none, so a view says no with a null or empty value. Any other text
    // passes, and false would too, since it turns into the text "false".
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        co_return std::nullopt;
    co_return value.toString();
}

// Takes the ticket out of the map, so a second answer, or one for a question that close() has
// ended, finds nothing and is ignored.
void ChatRoomController::answer(int ticket, const QVariant &value)
{
    if (QObject *question = m_questions.take(ticket))
        static_cast<ChatAnswerWaiter *>(question)->give(value);
}

// Only whether a reply came matters, not what it says. The caller must still ask its Open
// afterwards, as the room may have closed meanwhile.
QCoro::Task<bool> ChatRoomController::confirm(ChatAction action)
{
    const std::optional<ChatMember> member = other();
    const ChatConfirm texts = actionConfirm(
        action, member ? member->name : QString(), m_chat ? m_chat->title : QString(), currentLanguage());
    QCoro::Task<std::optional<QString>> asking = ask(confirmQuestion(texts));
    const std::optional<QString> reply = co_await std::move(asking);
    co_return reply.has_value();
}

// The chat's actions.

QCoro::Task<bool> ChatRoomController::menu(ChatAction action)
{
    if (!m_chat || !m_open)
        co_return false;
    const Open open = opened();
    // The values needed after the waits are copied here, since m_chat and the members may change
    // or belong to another chat by then. The id above all: a confirmed action must reach the chat
    // it was asked about.
    const QString chatId = m_chatId;
    const ChatSummary chat = *m_chat;
    const std::optional<ChatMember> member = other();
    DataProviders *data = m_deps.data;
    const std::shared_ptr<StudyApi> api = m_deps.api();
    const Language language = currentLanguage();
    bool done = false;
    bool left = false;
    try {
        switch (action) {
        case ChatAction::Info:
            Q_EMIT infoRequested(0);
            done = true;
            break;
        case ChatAction::Search:
            setSearching(true);
            done = true;
            break;
        case ChatAction::Media:
            if (chat.kind == ChatKind::Group)
                Q_EMIT infoRequested(1);
            else
                Q_EMIT mediaRequested();
            done = true;
            break;
        case ChatAction::Mute: {
            const QList<MuteChoice> choices = muteChoices(chat.muted, now());
            QVariantList rows;
            for (const MuteChoice &choice : choices)
                rows.append(
                    QVariantMap{{u"key"_s, choice.key}, {u"label"_s, muteChoiceLabel(choice.key, language)}});
            ChatQuestion sheet;
            sheet.kind = u"mute"_s;
            sheet.title = muteSheetTitle(language);
            sheet.choices = rows;
            QCoro::Task<std::optional<QString>> asking = ask(std::move(sheet));
            const std::optional<QString> key = co_await std::move(asking);
            // Dismissing the sheet is no failure: nothing is told, and the action ends as not
            // done.
            if (!key || !open.alive())
                break;
            // The reply is only a key, so it is looked up among the choices that were offered. The
            // end time used is the one worked out when the sheet was made, and an unknown key
            // changes nothing.
            const auto chosen = std::find_if(
                choices.begin(), choices.end(), [&](const MuteChoice &choice) { return choice.key == *key; });
            if (chosen == choices.end())
                break;
            co_await api->muteMyChat(chatId, chosen->until);
            if (open.alive())
                co_await refreshLatest();
            done = true;
            break;
        }
        case ChatAction::Block:
        case ChatAction::Unblock: {
            if (!member)
                break;
            const bool confirmed = co_await confirm(action);
            if (!confirmed || !open.alive())
                break;
            const bool block = action == ChatAction::Block;
            co_await api->blockChatStudent(member->id, block);
            // Done even if the room has closed meanwhile, because the list of blocked students is
            // shared with other screens.
            if (data)
                data->invalidateBlockedStudents();
            if (open.alive()) {
                tell(blockedText(member->name, block, language));
                co_await refreshLatest();
            }
            done = true;
            break;
        }
        case ChatAction::Report: {
            // The reason is the reply itself. One of blanks alone stops the report, the same as
            // dismissing the question.
            QCoro::Task<std::optional<QString>> asking = ask(reasonQuestion());
            const std::optional<QString> reason = co_await std::move(asking);
            if (!reason || reason->trimmed().isEmpty() || !open.alive())
                break;
            const QString sentReason = reason->trimmed();
            QCoro::Task<> reporting = api->reportChat(chatId, sentReason);
            co_await std::move(reporting);
            if (open.alive())
                tell(reportedText(language));
            done = true;
            break;
        }
        case ChatAction::Close: {
            const bool confirmed = co_await confirm(action);
            if (!confirmed || !open.alive())
                break;
            ChatSummary updated = co_await api->closeMyChat(chatId);
            if (open.alive()) {
                // The returned summary shows the chat as closed at once; the refresh then brings
                // the messages that go with it.
                m_chat = std::move(updated);
                Q_EMIT changed();
                co_await refreshLatest();
            }
            done = true;
            break;
        }
        case ChatAction::Leave: {
            const bool confirmed = co_await confirm(action);
            if (!confirmed || !open.alive())
                break;
            co_await api->leaveChatGroup(chatId);
            if (data)
                data->myChats().refresh();
            // There is no refresh of this room: the student is no longer in the group, and
            // runMenu() asks for the room to be closed instead.
            done = left = true;
            break;
        }
        }
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
        done = left = false;
    }
    if (open.alive())
        Q_EMIT actionFinished(chatActionName(action), done);
    co_return left;
}

// The wait may outlast the controller, so the signal goes through the pointer and not through
// this.
QCoro::Task<> ChatRoomController::runMenu(ChatAction action)
{
    const QPointer<ChatRoomController> self = this;
    const bool left = co_await menu(action);
    if (left && self)
        Q_EMIT self->closeRequested();
}

// Takes the id by value, as it is used after the waits when the caller's string may be gone. The
// action must be among those on offer now, so a stale menu cannot run one that has since been
// withdrawn.
QCoro::Task<> ChatRoomController::messageMenu(QString messageId, MessageAction action)
{
    if (!m_chat || !m_open || !messageActions(messageId).contains(action))
        co_return;
    // Uses the controller itself, so after a wait it may be called only once open.alive() has been
    // checked.
    const auto find = [this](const QString &id) -> std::optional<ChatMessage> {
        for (const ChatMessage &message : m_messages) {
            if (message.id == id)
                return message;
        }
        return std::nullopt;
    };
    // Has a value: the check above passes only for an id found in m_messages, and nothing has
    // waited since. It is a copy because the list may be replaced during the waits below.
    const ChatMessage message = *find(messageId);
    const Open open = opened();
    const QString chatId = m_chatId;
    const std::shared_ptr<StudyApi> api = m_deps.api();
    const Language language = currentLanguage();
    bool done = false;
    try {
        switch (action) {
        case MessageAction::Reply:
            // No wait comes before this, so the reply is set by the time the call returns.
            m_replyTo = message;
            Q_EMIT changed();
            done = true;
            break;
        case MessageAction::Copy:
            if (m_deps.copy)
                m_deps.copy(message.body.value_or(QString()).trimmed());
            tell(copiedText(language));
            done = true;
            break;
        case MessageAction::Pin:
            // Turns the pin over from the state seen when the action began. The same value is used
            // for the local copy below, so both agree even if an event changed the message during
            // the wait.
            co_await api->pinMyChatMessage(messageId, !message.pinned);
            if (!open.alive())
                co_return;
            // Looked up again because the message may have changed or gone during the wait.
            // Putting the old copy back would undo such changes, for example a new seen mark.
            if (const std::optional<ChatMessage> current = find(messageId))
                setMessages(replacedMessage(m_messages, current->copyWith({}, !message.pinned)));
            done = true;
            break;
        case MessageAction::Delete: {
            const ChatConfirm texts = deleteMessageConfirm(language);
            QCoro::Task<std::optional<QString>> asking = ask(confirmQuestion(texts));
            const std::optional<QString> yes = co_await std::move(asking);
            if (!yes || !open.alive())
                break;
            co_await api->deleteMyChatMessage(messageId);
            if (!open.alive())
                co_return;
            // The message is not taken out of the list but replaced by a copy marked as deleted,
            // so its place among the others stays.
            if (const std::optional<ChatMessage> current = find(messageId))
                setMessages(replacedMessage(m_messages, current->copyWith(true)));
            done = true;
            break;
        }
        case MessageAction::Report: {
            QCoro::Task<std::optional<QString>> asking = ask(reasonQuestion());
            const std::optional<QString> reason = co_await std::move(asking);
            if (!reason || reason->trimmed().isEmpty() || !open.alive())
                break;
            const QString sentReason = reason->trimmed();
            QCoro::Task<> reporting = api->reportChat(chatId, sentReason, messageId);
            co_await std::move(reporting);
            if (open.alive())
                tell(reportedText(language));
            done = true;
            break;
        }
        }
    } catch (...) {
        if (open.alive())
            tell(roomFailure(std::current_exception()));
        done = false;
    }
    if (open.alive())
        Q_EMIT actionFinished(messageActionName(action), done);
}

// What the views read.

QList<ChatMessage> ChatRoomController::files() const
{
    return fileMessages(m_messages);
}

// Until the blocked list has come the set is empty, so nobody counts as blocked; the query's
// change signal then makes the views read this again.
QList<ChatAction> ChatRoomController::actions() const
{
    if (!m_chat)
        return {};
    QSet<QString> blocked;
    if (m_blocked && m_blocked->value()) {
        for (const BlockedStudent &student : *m_blocked->value())
            blocked.insert(student.studentId);
    }
    return chatActions(*m_chat, me(), blocked);
}

QList<MessageAction> ChatRoomController::messageActions(const QString &messageId) const
{
    if (!m_chat)
        return {};
    for (const ChatMessage &message : m_messages) {
        // The namespace is needed, since inside the class the name finds this method and hides the
        // free function. The current time is passed along, so the same message may offer other
        // actions later.
        if (message.id == messageId)
            return qv::messageActions(*m_chat, message, now());
    }
    return {};
}

ErrorInfo ChatRoomController::error() const
{
    return m_error ? ErrorInfo::from(m_error) : ErrorInfo();
}

QString ChatRoomController::title() const
{
    return m_chat ? roomTitle(*m_chat, currentLanguage()) : QString();
}

QString ChatRoomController::kind() const
{
    return m_chat ? chatKindName(m_chat->kind) : QString();
}

QString ChatRoomController::status() const
{
    return m_chat ? chatStatusName(m_chat->status) : QString();
}

QString ChatRoomController::photoUrl() const
{
    return m_chat ? m_chat->photoUrl.value_or(QString()) : QString();
}

// Gathers who types, who is online, the course and the group line, and leaves the choice between
// them to roomSubtitle(). Typing and presence are read live on each call, which is why watchLive
// must signal a change.
QString ChatRoomController::subtitle() const
{
    if (!m_chat)
        return {};
    const std::optional<ChatTyper> typing = m_deps.typer ? m_deps.typer(m_chatId) : std::nullopt;
    const std::optional<QString> typer = typing ? std::optional(firstName(typing->name)) : std::nullopt;
    const std::optional<ChatMember> member = other();
    const QString course = member ? member->courseTitle.value_or(QString()) : QString();
    return roomSubtitle(*m_chat, typer, online(), course, groupLineOf(*m_chat, m_members, m_messages, me()),
        currentLanguage());
}

bool ChatRoomController::typing() const
{
    return m_chat && m_deps.typer && m_deps.typer(m_chatId).has_value();
}

ChatFace ChatRoomController::typerFace() const
{
    const std::optional<ChatTyper> typer = m_chat && m_deps.typer ? m_deps.typer(m_chatId) : std::nullopt;
    if (!typer)
        return {};
    return m_list->typingFace(typer->studentId.value_or(QString()), typer->name);
}

// Only an open chat between two people shows presence. What was heard live wins over the summary:
// if the member was loaded as online and the live service says offline, the result is false; if
// nothing was heard, it is true.
bool ChatRoomController::online() const
{
    if (!m_chat || m_chat->kind != ChatKind::Direct || m_chat->status != ChatStatus::Open)
        return false;
    const std::optional<ChatMember> member = other();
    if (!member)
        return false;
    const std::optional<bool> heard = m_deps.presence ? m_deps.presence(member->id) : std::nullopt;
    return heard.value_or(member->online);
}

int ChatRoomController::attention() const
{
    if (!m_deps.data)
        return 0;
    return attentionCount(m_deps.data->myChats().value().value_or(QList<ChatSummary>()), m_chatId, me());
}

QVariantList ChatRoomController::menuActions() const
{
    if (!m_chat)
        return {};
    const Language language = currentLanguage();
    const std::optional<ChatMember> member = other();
    QVariantList rows;
    // The three plain entries come first and are there in each loaded chat, while the rest depend
    // on what actions() allows. Only the latter get a key, "menu-" followed by the name.
    for (const ChatAction action :
        QList<ChatAction>{ChatAction::Info, ChatAction::Search, ChatAction::Media} + actions()) {
        const QString name = chatActionName(action);
        const bool plain
            = action == ChatAction::Info || action == ChatAction::Search || action == ChatAction::Media;
        rows.append(QVariantMap{{u"action"_s, name},
            {u"label"_s, chatActionLabel(action, *m_chat, member ? member->name : QString(), language)},
            {u"key"_s, plain ? QString() : u"menu-"_s + name}});
    }
    return rows;
}

QVariantList ChatRoomController::memberRows() const
{
    QVariantList rows;
    for (const ChatMember &member : m_members.value_or(QList<ChatMember>())) {
        rows.append(QVariantMap{{u"id"_s, member.id}, {u"name"_s, member.name},
            {u"courseTitle"_s, member.courseTitle.value_or(QString())},
            {u"photoUrl"_s, member.photoUrl.value_or(QString())}, {u"isAdmin"_s, member.isAdmin},
            {u"isStaff"_s, member.isStaff}, {u"online"_s, member.online}});
    }
    return rows;
}

QString ChatRoomController::bottomForm() const
{
    return m_chat ? qv::bottomForm(*m_chat, me()) : QString();
}

QString ChatRoomController::requestLine() const
{
    return m_chat ? qv::requestLine(m_chat->title, currentLanguage()) : QString();
}

QString ChatRoomController::requestReason() const
{
    return m_chat ? m_chat->requestReason.value_or(QString()).trimmed() : QString();
}

QString ChatRoomController::cannotPostText() const
{
    if (!m_chat)
        return {};
    const Language language = currentLanguage();
    const std::optional<ChatMember> member = other();
    const QString name = member ? member->name : QString();
    // Handled before the other cases because here the text is about waiting for an answer. If the
    // other member is unknown, the title of the chat stands in for the name.
    if (m_chat->status == ChatStatus::Requested)
        return waitingLine(member ? name : m_chat->title, language);
    return qv::cannotPostText(*m_chat, clockTime(int(settings().nightTo), language), name, language);
}

QString ChatRoomController::cannotPostKey() const
{
    return m_chat ? qv::cannotPostKey(*m_chat) : QString();
}

bool ChatRoomController::offersNewRequest() const
{
    return m_chat && qv::offersNewRequest(*m_chat, me());
}

ChatMessageItem ChatRoomController::replyTo() const
{
    return m_replyTo ? ChatMessageItem::of(*m_replyTo) : ChatMessageItem();
}

QString ChatRoomController::replyTitle() const
{
    if (!m_replyTo)
        return {};
    return m_replyTo->mine ? youText(currentLanguage()) : m_replyTo->senderName;
}

QColor ChatRoomController::replyColor() const
{
    if (!m_replyTo)
        return {};
    // The sender's id decides the colour where there is one, so people of the same name can
    // differ; without an id the name is used.
    return QColor::fromRgba(senderColor(m_replyTo->senderId.value_or(m_replyTo->senderName)));
}

QString ChatRoomController::replySubtitle() const
{
    return m_replyTo ? messagePreview(*m_replyTo, currentLanguage()) : QString();
}

QString ChatRoomController::pendingName() const
{
    if (!m_pending)
        return {};
    // A PDF goes by its own name, while a photo is shown under a general word and its file name is
    // left out.
    return m_pendingPdf ? m_pending->name : photoText(currentLanguage());
}

QString ChatRoomController::pendingSize() const
{
    return m_pending ? fileSize(m_pending->bytes.size()) : QString();
}

// Gives the photo as a data address that the view can load without a file. It is built again at
// each read, and base64 adds a third: 3 MB of photo make about 4 MB of text.
QString ChatRoomController::pendingThumbnail() const
{
    if (!m_pending || m_pendingPdf)
        return {};
    QByteArray bytes = m_pending->bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Read from the bytes, not from the file name. A PNG gives "data:image/png;base64," and the
    // content; a format Qt does not recognise is called jpeg.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return u"data:image/"_s + QString::fromLatin1(format.isEmpty() ? QByteArray("jpeg") : format)
        + u";base64,"_s + QString::fromLatin1(m_pending->bytes.toBase64());
}

QVariantList ChatRoomController::attachChoices() const
{
    const Language language = currentLanguage();
    QVariantList rows;
    // The choice values are what attachNow() compares with, so a renamed one would silently open
    // the gallery.
    for (const QString &choice : {u"gallery"_s, u"camera"_s, u"pdf"_s}) {
        rows.append(QVariantMap{{u"key"_s, u"attach-"_s + choice}, {u"choice"_s, choice},
            {u"label"_s, attachChoiceLabel(choice, language)}});
    }
    return rows;
}

QString ChatRoomController::attachNote() const
{
    return qv::attachNote(settings(), currentLanguage());
}

// Looks for the pinned message among the loaded ones, as do pinned() and pinnedLine(), so the
// three agree with each other.
bool ChatRoomController::hasPinned() const
{
    return m_chat && pinnedMessage(*m_chat, m_messages).has_value();
}

ChatMessageItem ChatRoomController::pinned() const
{
    const std::optional<ChatMessage> message = m_chat ? pinnedMessage(*m_chat, m_messages) : std::nullopt;
    return message ? ChatMessageItem::of(*message) : ChatMessageItem();
}

QString ChatRoomController::pinnedLine() const
{
    const std::optional<ChatMessage> message = m_chat ? pinnedMessage(*m_chat, m_messages) : std::nullopt;
    return message ? message->senderName + u": "_s + messagePreview(*message, currentLanguage()) : QString();
}

void ChatRoomController::setSearching(bool on)
{
    if (on == m_searching)
        return;
    m_searching = on;
    // Search mode always starts with an empty query.
    m_searchText.clear();
    // The text is cleared on leaving the search as well, so the filter has to run again in both
    // directions.
    refilter();
    Q_EMIT changed();
}

// Signals only messagesChanged, through refilter(), because typing a query alters the list and not
// the rest of the room.
void ChatRoomController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
}

// Goes by the query and not by the mode: with the search open but nothing typed yet, this is still
// false.
bool ChatRoomController::searchActive() const
{
    return !searchQuery(m_searchText).isEmpty();
}

// For QML.

void ChatRoomController::retry()
{
    if (!m_open || m_chat)
        return;
    m_error = nullptr;
    Q_EMIT changed();
    load();
}

void ChatRoomController::loadOlder()
{
    // The task is dropped on purpose, here and in the other calls for QML: a QCoro task starts at
    // once and runs on without its handle, and the result comes by signals.
    older();
}

void ChatRoomController::scrolled(qreal fromOldest)
{
    // Within this distance of the oldest message the next page is asked
    // for, so that it has come before the student reaches the end.
    constexpr qreal nearOldest = 300;
    // At 299 the next page is asked for, at 300 not yet. Scrolling calls this many times in a row;
    // older() sets m_loadingOlder before it waits, so only the first call sends a request.
    if (fromOldest < nearOldest && m_more && !m_loadingOlder)
        older();
}

// Gives one address for each path, in the same order, so the views can match them by index.
// Without a resolver the paths come back unchanged.
QStringList ChatRoomController::photoAddresses(const QStringList &paths) const
{
    QStringList addresses;
    addresses.reserve(paths.size());
    for (const QString &path : paths)
        addresses.append(m_deps.resolve ? m_deps.resolve(path).toString() : path);
    return addresses;
}

void ChatRoomController::send(const QString &text)
{
    sendNow(text);
}

void ChatRoomController::typed(const QString &text)
{
    // Reports typing only where the student may post, and not for blank text, so clearing the
    // field does not show as typing.
    if (m_open && m_chat && m_chat->canPost && !text.trimmed().isEmpty() && m_deps.live)
        m_deps.live->typing(m_chatId);
}

void ChatRoomController::attach(const QString &choice)
{
    attachNow(choice);
}

void ChatRoomController::clearPendingFile()
{
    m_pending.reset();
    m_pendingPdf = false;
    Q_EMIT changed();
}

// Goes through messageMenu(), so a reply by gesture follows the same rules as one from the menu
// and also ends in actionFinished. A message that cannot be replied to is ignored.
void ChatRoomController::setReplyTo(const QString &messageId)
{
    if (messageActions(messageId).contains(MessageAction::Reply))
        messageMenu(messageId, MessageAction::Reply);
}

void ChatRoomController::clearReplyTo()
{
    m_replyTo.reset();
    Q_EMIT changed();
}

void ChatRoomController::answerRequest(bool accept)
{
    answerNow(accept);
}

// Opens the form for a new request, filled in with the other member. A chat without such a member
// has nobody to ask, and nothing happens.
void ChatRoomController::requestAgain()
{
    const std::optional<ChatMember> member = other();
    if (!member || !m_deps.push)
        return;
    const ChatPerson person = ChatPerson::fromMember(*member);
    m_deps.push(u"/chats/new"_s,
        QVariantMap{{u"studentId"_s, person.studentId}, {u"name"_s, person.name},
            {u"courseTitle"_s, person.courseTitle.value_or(QString())}});
}

void ChatRoomController::runAction(const QString &action)
{
    // A name that matches no action is ignored without a signal, so a view should not wait for
    // actionFinished after a misspelt one.
    if (const std::optional<ChatAction> named = chatActionNamed(action))
        runMenu(*named);
}

QVariantList ChatRoomController::messageMenuFor(const QString &messageId) const
{
    // The pin state decides the label, so the same action can read as pin or unpin. For an unknown
    // id it stays false, but then messageActions() is empty and there are no rows.
    bool pinned = false;
    for (const ChatMessage &message : m_messages) {
        if (message.id == messageId)
            pinned = message.pinned;
    }
    const Language language = currentLanguage();
    QVariantList rows;
    for (const MessageAction action : messageActions(messageId)) {
        const QString name = messageActionName(action);
        rows.append(QVariantMap{{u"action"_s, name},
            {u"label"_s, messageActionLabel(action, pinned, language)}, {u"key"_s, u"msg-"_s + name},
            {u"danger"_s, action == MessageAction::Delete}, {u"pinned"_s, pinned}});
    }
    return rows;
}

void ChatRoomController::runMessageAction(const QString &messageId, const QString &action)
{
    if (const std::optional<MessageAction> named = messageActionNamed(action))
        messageMenu(messageId, *named);
}

void ChatRoomController::infoClosed(const QString &result)
{
    if (!m_open)
        return;
    // The info page can end in two ways that concern the room: the group was left, so the room
    // closes too, or a search was asked for. Other results need nothing.
    if (result == u"left"_s)
        Q_EMIT closeRequested();
    else if (result == u"search"_s)
        setSearching(true);
}

} // namespace qv

#include "chat_room_controller.moc"
