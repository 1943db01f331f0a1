#pragma once

#include "api/chat_models.h"
#include "api/study_api.h"
#include "chat/chat_events.h"
#include "chat/chat_message_item.h"
#include "chat/chat_typing.h"
#include "features/chat/chat_menu_rules.h"
#include "features/chat/chat_message_list.h"
#include "media/media_records.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The room of one chat: loads the chat with its newest messages (and a
// group's members), pages back, applies the chat hub's pushes while it is
// open, sends messages with a photo or PDF, answers a chat request, and runs
// the chat's actions and the per-message actions. It draws nothing: the
// views bind to its properties and call its invokables.
//
// Questions to the student (a confirmation, the mute sheet, the report
// reason) go through `ask`; short messages through `showMessage`. Both only
// happen while the room is open.
namespace qv {

class ChatLive;
class DataProviders;
class MediaPicker;
class StudentApp;
template<typename T>
class QueryOf;

// A question the room puts to the student. `kind` is "confirm" (answer
// "yes"), "mute" (answer a choice's key) or "reportReason" (answer the
// reason). No answer is a no.
struct ChatQuestion
{
    QString kind;
    QString title;
    QString body;
    QString yes;
    bool danger = false;
    // The mute sheet's lines: "key" and "label".
    QVariantList choices;

    QVariantMap toMap() const;
};

class ChatRoomController : public QObject, public UsesApp<ChatRoomController>
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

    // Which chat; setting another one closes the room and opens that one.
    Q_PROPERTY(QString chatId READ chatId WRITE setChatId NOTIFY chatIdChanged)

    // Loading: neither `loaded` nor `failed`.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The first load failed (the error view's retry is `retry`).
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // Older messages than the oldest loaded exist; one page is being read.
    Q_PROPERTY(bool more READ more NOTIFY changed)
    Q_PROPERTY(bool loadingOlder READ loadingOlder NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool answering READ answering NOTIFY changed)

    // The chat: "doubt", "direct" or "group"; the status "requested",
    // "open", "declined", "closed" or "expired".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(bool canPost READ canPost NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    // The line under the title (typing, online, course, group line, hint),
    // and whether it tells of someone typing (drawn in green).
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool typing READ typing NOTIFY changed)
    // The other member of an open direct chat is online.
    Q_PROPERTY(bool online READ online NOTIFY changed)
    // The other chats that ask for attention (beside the back arrow).
    Q_PROPERTY(int attention READ attention NOTIFY changed)
    // The room menu: maps of "action" (a ChatAction name), "label" and
    // "key" ("" for info, search and media; "menu-mute" …).
    Q_PROPERTY(QVariantList menuActions READ menuActions NOTIFY changed)
    // The members of a group once loaded: maps of "id", "name",
    // "courseTitle", "photoUrl", "isAdmin", "isStaff", "online".
    Q_PROPERTY(QVariantList members READ memberRows NOTIFY changed)
    Q_PROPERTY(bool membersLoaded READ membersLoaded NOTIFY changed)

    // The bottom: "request", "composer" or "cannotPost".
    Q_PROPERTY(QString bottomForm READ bottomForm NOTIFY changed)
    // The request panel: "<title> wants to chat with you" and the reason.
    Q_PROPERTY(QString requestLine READ requestLine NOTIFY changed)
    Q_PROPERTY(QString requestReason READ requestReason NOTIFY changed)
    // The cannot-post panel: its line, the line's key, and whether it
    // offers "Send a new request" (`requestAgain`).
    Q_PROPERTY(QString cannotPostText READ cannotPostText NOTIFY changed)
    Q_PROPERTY(QString cannotPostKey READ cannotPostKey NOTIFY changed)
    Q_PROPERTY(bool offersNewRequest READ offersNewRequest NOTIFY changed)

    // The message being answered; its strip's title ("You" or the sender),
    // colour (the sender's; the view uses its own accent for `replyMine`)
    // and subtitle (the message's preview).
    Q_PROPERTY(bool hasReplyTo READ hasReplyTo NOTIFY changed)
    Q_PROPERTY(qv::ChatMessageItem replyTo READ replyTo NOTIFY changed)
    Q_PROPERTY(bool replyMine READ replyMine NOTIFY changed)
    Q_PROPERTY(QString replyTitle READ replyTitle NOTIFY changed)
    Q_PROPERTY(QColor replyColor READ replyColor NOTIFY changed)
    Q_PROPERTY(QString replySubtitle READ replySubtitle NOTIFY changed)

    // The file that goes with the next message: its name ("Photo" for a
    // photo), whether it is a PDF, its size, and for a photo its bytes as a
    // data address for the thumbnail ("" for a PDF).
    Q_PROPERTY(bool hasPendingFile READ hasPendingFile NOTIFY changed)
    Q_PROPERTY(QString pendingName READ pendingName NOTIFY changed)
    Q_PROPERTY(bool pendingIsPdf READ pendingIsPdf NOTIFY changed)
    Q_PROPERTY(QString pendingSize READ pendingSize NOTIFY changed)
    Q_PROPERTY(QString pendingThumbnail READ pendingThumbnail NOTIFY changed)

    // The attach sheet: maps of "key" ("attach-gallery" …), "choice"
    // ("gallery", "camera", "pdf") and "label"; the note naming the limits.
    Q_PROPERTY(QVariantList attachChoices READ attachChoices NOTIFY changed)
    Q_PROPERTY(QString attachNote READ attachNote NOTIFY changed)

    // A group's newest pinned message that is not deleted, and its line
    // ("<sender>: <preview>").
    Q_PROPERTY(bool hasPinned READ hasPinned NOTIFY messagesChanged)
    Q_PROPERTY(qv::ChatMessageItem pinned READ pinned NOTIFY messagesChanged)
    Q_PROPERTY(QString pinnedLine READ pinnedLine NOTIFY messagesChanged)

    // Search mode and its text; `searchActive` while the trimmed text is not
    // empty (the list then shows `shownMessages` in its searching form).
    Q_PROPERTY(bool searching READ searching WRITE setSearching NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY messagesChanged)
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY messagesChanged)
    // The loaded messages with a file, not deleted (the media view's).
    Q_PROPERTY(int fileCount READ fileCount NOTIFY messagesChanged)

    // The message list's rows, newest first, kept in step with the room.
    Q_PROPERTY(qv::ChatMessageList *list READ list CONSTANT)
    // The face beside the typing bubble while someone types (`typing`):
    // shown in groups only, the coaching's badge for staff.
    Q_PROPERTY(qv::ChatFace typerFace READ typerFace NOTIFY changed)

public:
    using Ask = std::function<QCoro::Task<std::optional<QString>>(ChatQuestion question)>;

    struct Dependencies
    {
        StudyApiSource api;
        // Uploads an attachment of a chat; the stored file's id.
        std::function<QCoro::Task<ChatUpload>(QString chatId, QByteArray bytes, QString fileName)> upload;
        ChatLive *live = nullptr;
        DataProviders *data = nullptr;
        MediaPicker *picker = nullptr;
        // The signed-in student's id, "" when nobody is signed in.
        std::function<QString()> me;
        // Without one, questions go to the view (`asked`, `answer`).
        Ask ask;
        std::function<void(const QString &text)> showMessage;
        // Opens a route with an extra ("/chats/new" with the person).
        std::function<void(const QString &location, const QVariant &extra)> push;
        std::function<void(const QString &text)> copy;
        // Local time now.
        std::function<QDateTime()> now;
        // What the live service knows of who is online (none: nothing heard
        // of them) and of who types in a chat (their name, none: nobody).
        // `watchLive` calls `changed` whenever either changes, for as long
        // as `context` lives.
        std::function<std::optional<bool>(const QString &studentId)> presence;
        std::function<std::optional<ChatTyper>(const QString &chatId)> typer;
        std::function<void(QObject *context, std::function<void()> changed)> watchLive;
        // A path the backend handed out as the address to load it from.
        std::function<QUrl(const QString &path)> resolve;
    };

    explicit ChatRoomController(QObject *parent = nullptr);
    // Closes the room.
    ~ChatRoomController() override;

    // Everything must outlive this object. Opens the room when a chat is set.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString chatId() const { return m_chatId; }
    void setChatId(const QString &chatId);

    // Opens the room of `chatId`: the open chat of the live service, the
    // hub's pushes, and the first load. Closes an open one first.
    void start(const QString &chatId);
    // Stops: the live service's open chat is released and no answer of a
    // read under way changes anything.
    void close();

    // The room's state.
    const std::optional<ChatSummary> &chat() const { return m_chat; }
    // The loaded messages, oldest first; `messagesChanged` tells a change.
    const QList<ChatMessage> &messages() const { return m_messages; }
    // What the list shows: the search hits while `searchActive`, else all.
    const QList<ChatMessage> &shownMessages() const { return m_shown; }
    const std::optional<QList<ChatMember>> &members() const { return m_members; }
    const std::optional<ChatMessage> &replyToMessage() const { return m_replyTo; }
    const std::optional<PickedFile> &pendingFile() const { return m_pending; }
    QList<ChatMessage> files() const;
    // The actions of the chat for the signed-in student (chat info's too).
    QList<ChatAction> actions() const;
    // The message menu of a loaded message now.
    QList<MessageAction> messageActions(const QString &messageId) const;

    // The room's operations; each checks after every wait that the room is
    // still open on the same chat.
    QCoro::Task<> load();
    QCoro::Task<> loadMembers();
    QCoro::Task<> older();
    QCoro::Task<> refreshLatest();
    QCoro::Task<> sendNow(QString text);
    QCoro::Task<> attachNow(QString choice);
    QCoro::Task<> answerNow(bool accept);
    // True only when the student left the group.
    QCoro::Task<bool> menu(ChatAction action);
    QCoro::Task<> messageMenu(QString messageId, MessageAction action);

    bool loaded() const { return m_chat.has_value(); }
    bool failed() const { return !m_chat && m_error; }
    ErrorInfo error() const;
    bool more() const { return m_more; }
    bool loadingOlder() const { return m_loadingOlder; }
    bool sending() const { return m_sending; }
    bool answering() const { return m_answering; }
    QString title() const;
    QString kind() const;
    QString status() const;
    QString photoUrl() const;
    bool canPost() const { return m_chat && m_chat->canPost; }
    bool muted() const { return m_chat && m_chat->muted; }
    bool isAdmin() const { return m_chat && m_chat->isAdmin; }
    QString subtitle() const;
    bool typing() const;
    bool online() const;
    int attention() const;
    QVariantList menuActions() const;
    QVariantList memberRows() const;
    bool membersLoaded() const { return m_members.has_value(); }
    QString bottomForm() const;
    QString requestLine() const;
    QString requestReason() const;
    QString cannotPostText() const;
    QString cannotPostKey() const;
    bool offersNewRequest() const;
    bool hasReplyTo() const { return m_replyTo.has_value(); }
    ChatMessageItem replyTo() const;
    bool replyMine() const { return m_replyTo && m_replyTo->mine; }
    QString replyTitle() const;
    QColor replyColor() const;
    QString replySubtitle() const;
    bool hasPendingFile() const { return m_pending.has_value(); }
    QString pendingName() const;
    bool pendingIsPdf() const { return m_pendingPdf; }
    QString pendingSize() const;
    QString pendingThumbnail() const;
    QVariantList attachChoices() const;
    QString attachNote() const;
    bool hasPinned() const;
    ChatMessageItem pinned() const;
    QString pinnedLine() const;
    bool searching() const { return m_searching; }
    void setSearching(bool on);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool searchActive() const;
    int fileCount() const { return int(files().size()); }
    ChatMessageList *list() const { return m_list; }
    ChatFace typerFace() const;

    // For QML: they start the work and return at once; `actionFinished`
    // tells the end of a send, an attach, an answer and every action.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void loadOlder();
    // The list was scrolled: its oldest end is `fromOldest` pixels away.
    // Within 300 an older page loads (one at a time).
    Q_INVOKABLE void scrolled(qreal fromOldest);
    // The addresses of photos' paths, for the photo viewer.
    Q_INVOKABLE QStringList photoAddresses(const QStringList &paths) const;
    Q_INVOKABLE void send(const QString &text);
    // The input changed: the typing signal, for a chat that takes posts.
    Q_INVOKABLE void typed(const QString &text);
    // `choice` is "gallery", "camera" or "pdf" (the attach sheet's).
    Q_INVOKABLE void attach(const QString &choice);
    Q_INVOKABLE void clearPendingFile();
    Q_INVOKABLE void setReplyTo(const QString &messageId);
    Q_INVOKABLE void clearReplyTo();
    Q_INVOKABLE void answerRequest(bool accept);
    // Opens "/chats/new" on the other member (its extra: a map of
    // "studentId", "name" and "courseTitle").
    Q_INVOKABLE void requestAgain();
    // A room menu action by name (the header's menu, chat info's buttons).
    Q_INVOKABLE void runAction(const QString &action);
    // The message menu of a message: maps of "action" (a MessageAction
    // name), "label", "key" ("msg-reply" …) and "danger".
    Q_INVOKABLE QVariantList messageMenuFor(const QString &messageId) const;
    Q_INVOKABLE void runMessageAction(const QString &messageId, const QString &action);
    // Chat info closed with `result` ("search" turns search mode on).
    Q_INVOKABLE void infoClosed(const QString &result);
    // The answer to `asked`'s question `ticket`; undefined, null or "" for
    // none.
    Q_INVOKABLE void answer(int ticket, const QVariant &value);

Q_SIGNALS:
    void chatIdChanged();
    void changed();
    void messagesChanged();
    // `action` is "send", "attach", "answer", a ChatAction name or a
    // MessageAction name; `done` false when it failed or was called off.
    void actionFinished(const QString &action, bool done);
    // Open chat info on `tab` (0 members, 1 media, 2 settings).
    void infoRequested(int tab);
    // Open the media view over `files()` (chats other than groups).
    void mediaRequested();
    // The student left the group: close the room and chat info.
    void closeRequested();
    // A question for the student (ChatQuestion's map); answer with `answer`.
    void asked(int ticket, const QVariantMap &question);

private:
    struct Open;
    Open opened() const;
    QString me() const;
    QDateTime now() const;
    MyChatSettings settings() const;
    std::optional<ChatMember> other() const;
    void tell(const QString &text);
    void setMessages(QList<ChatMessage> messages);
    void refilter();
    void syncList();
    void onEvent(const ChatEvent &event);
    QCoro::Task<std::optional<QString>> askView(ChatQuestion question);
    QCoro::Task<std::optional<QString>> ask(ChatQuestion question);
    QCoro::Task<bool> confirm(ChatAction action);
    QCoro::Task<> runMenu(ChatAction action);
    void followBlocked();

    Dependencies m_deps;
    QString m_chatId;
    // Counts starts and closes, so an answer for an earlier room is dropped.
    quint64 m_session = 0;
    bool m_open = false;
    QMetaObject::Connection m_events;
    QMetaObject::Connection m_latest;
    std::optional<ChatSummary> m_chat;
    QList<ChatMessage> m_messages;
    QList<ChatMessage> m_shown;
    bool m_more = false;
    std::exception_ptr m_error;
    bool m_loadingOlder = false;
    bool m_sending = false;
    bool m_answering = false;
    bool m_searching = false;
    QString m_searchText;
    std::optional<ChatMessage> m_replyTo;
    std::optional<PickedFile> m_pending;
    bool m_pendingPdf = false;
    std::optional<QList<ChatMember>> m_members;
    std::shared_ptr<QueryOf<QList<BlockedStudent>>> m_blocked;
    int m_lastTicket = 0;
    QHash<int, QObject *> m_questions;
    ChatMessageList *m_list;
};

} // namespace qv
