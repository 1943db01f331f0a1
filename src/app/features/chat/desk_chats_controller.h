#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

namespace qv {

class DataProviders;
class RecordListModel;
class Router;
class SessionController;
class StudentApp;

// One chat of the desktop chats page's list.
struct DeskChatRow
{
    Q_GADGET
    Q_PROPERTY(QString chatId MEMBER chatId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The last message's text, "" without one.
    Q_PROPERTY(QString preview MEMBER preview CONSTANT)
    Q_PROPERTY(QDateTime lastAt MEMBER lastAt CONSTANT)
    Q_PROPERTY(int unread MEMBER unread CONSTANT)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT)

public:
    QString chatId;
    QString title;
    QString preview;
    QDateTime lastAt;
    int unread = 0;
    bool muted = false;

    bool operator==(const DeskChatRow &) const = default;
};

// The desktop chats page: whether the chat gate stands in front of it (chat
// not available, or its rules not accepted, by the last loaded settings),
// the student's chats for the list pane, choosing a chat (which replaces
// the page) and accepting the rules from the gate.
class DeskChatsController : public QObject, public UsesApp<DeskChatsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

    Q_PROPERTY(bool gateNeeded READ gateNeeded NOTIFY changed)
    // "unavailable", "rules" or "" (no gate).
    Q_PROPERTY(QString gate READ gate NOTIFY changed)
    // The chats, newest first (DeskChatRow).
    Q_PROPERTY(qv::RecordListModel *chats READ chats CONSTANT)
    Q_PROPERTY(bool chatsLoaded READ chatsLoaded NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo chatsError READ chatsError NOTIFY changed)
    // Accepting the rules runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        StudyApiSource api;
    };

    explicit DeskChatsController(QObject *parent = nullptr);
    ~DeskChatsController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool gateNeeded() const { return !gate().isEmpty(); }
    QString gate() const;
    RecordListModel *chats() const { return m_chats; }
    bool chatsLoaded() const;
    ErrorInfo chatsError() const;
    bool busy() const { return m_busy; }

    // Replaces the page with the chat's.
    Q_INVOKABLE void openChat(const QString &chatId);
    Q_INVOKABLE void retryChats();
    // Accepts the chat rules, then asks the settings and the chats again.
    Q_INVOKABLE void acceptRules();

Q_SIGNALS:
    void changed();
    void busyChanged();
    void failed(const qv::ErrorInfo &error);

private:
    void rebuild();
    QCoro::Task<> runAccept();

    Dependencies m_deps;
    RecordListModel *m_chats;
    bool m_busy = false;
};

} // namespace qv
