#pragma once

#include "api/study_api.h"
#include "features/chat/chat_row_item.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class RecordListModel;
class Router;
class StudentApp;

// The chats list: the student's chats under the chosen filter and search
// (the doubts row, the requests waiting for an answer, the other chats
// newest first), the Unread chip's count, and the list's two writes:
// opening the doubts chat and answering a request, each followed by asking
// the chats again. Rows follow the chats, the settings, the signed-in
// student, the language and, through `liveChanged`, who types and who is
// online.
class ChatsController : public QObject, public UsesApp<ChatsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // "en" or "hi": the language of the rows' texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // "all", "unread", "groups" or "doubts".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(bool newChatShown READ newChatShown NOTIFY changed)
    Q_PROPERTY(bool chatsLoaded READ chatsLoaded NOTIFY changed)
    // The chats are being asked (again).
    Q_PROPERTY(bool chatsLoading READ chatsLoading NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo chatsError READ chatsError NOTIFY changed)
    // The doubts row: none or one ChatRowItem.
    Q_PROPERTY(qv::RecordListModel *doubt READ doubt CONSTANT)
    // The requests section (ChatRequestItem), empty while it is hidden.
    Q_PROPERTY(qv::RecordListModel *requests READ requests CONSTANT)
    // The other chats (ChatRowItem).
    Q_PROPERTY(qv::RecordListModel *rows READ rows CONSTANT)
    // What the list ends in: "noChats", "noMatch", "nothingHere" or "".
    Q_PROPERTY(QString closing READ closing NOTIFY changed)
    // The chat chosen on the desktop, marked in the list.
    Q_PROPERTY(QString chosenId READ chosenId WRITE setChosenId NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        StudyApiSource api;
        // The signed-in student's id, "" for none.
        std::function<QString()> me;
        // The desktop layout: a chosen chat replaces the page's location.
        bool desk = false;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // Who types in a chat now (their name), none when nobody.
        std::function<std::optional<QString>(const QString &chatId)> typer;
        // Whether a student is online by the live presence, none when it
        // has not said.
        std::function<std::optional<bool>(const QString &studentId)> presence;
        // Calls `changed` whenever who types or who is online changes, for
        // as long as `context` lives.
        std::function<void(QObject *context, std::function<void()> changed)> watchLive;
    };

    explicit ChatsController(QObject *parent = nullptr);
    ~ChatsController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString filter() const;
    void setFilter(const QString &filter);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    QString chosenId() const { return m_chosenId; }
    void setChosenId(const QString &chatId);
    int unreadCount() const;
    bool newChatShown() const;
    bool chatsLoaded() const;
    bool chatsLoading() const;
    ErrorInfo chatsError() const;
    RecordListModel *doubt() const { return m_doubt; }
    RecordListModel *requests() const { return m_requests; }
    RecordListModel *rows() const { return m_rows; }
    QString closing() const { return m_closing; }
    bool doubtsOpening() const { return m_opening; }

    // Opens a chat: pushed, or on the desktop in place of the page.
    Q_INVOKABLE void openChat(const QString &chatId);
    // Opens the student's doubts chat, asking the backend to make it first
    // when there is none yet.
    Q_INVOKABLE void openDoubts();
    // Accepts or declines a request; an accepted one opens.
    Q_INVOKABLE void answer(const QString &chatId, bool accept);
    Q_INVOKABLE void newChat();
    // The error's retry: the chats again.
    Q_INVOKABLE void retry();
    // Pull to refresh: the chats and the settings again.
    Q_INVOKABLE void refresh();

public Q_SLOTS:
    // Who types or who is online changed.
    void liveChanged() { rebuild(); }

Q_SIGNALS:
    void changed();
    void failed(const qv::ErrorInfo &error);

private:
    void rebuild();
    QCoro::Task<> runOpenDoubts();
    QCoro::Task<> runAnswer(QString chatId, bool accept);

    Dependencies m_deps;
    RecordListModel *m_doubt;
    RecordListModel *m_requests;
    RecordListModel *m_rows;
    QString m_language = QStringLiteral("en");
    int m_filter = 0;
    QString m_search;
    QString m_chosenId;
    QString m_closing;
    bool m_opening = false;
    QSet<QString> m_answering;
};

} // namespace qv
