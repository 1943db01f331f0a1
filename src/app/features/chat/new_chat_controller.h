#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace qv {

class DataProviders;
class LiveTestClock;
class LiveTestTimer;
class RecordListModel;
class Router;
class StudentApp;

// A classmate as the new-chat search lists them.
struct ChatPersonItem
{
    Q_GADGET
    Q_PROPERTY(QString studentId MEMBER studentId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // "" when unknown.
    Q_PROPERTY(QString course MEMBER course CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)

public:
    QString studentId;
    QString name;
    QString course;
    QString photoUrl;

    static ChatPersonItem of(const ChatPerson &person);
    bool operator==(const ChatPersonItem &) const = default;
};

// The new-chat page: finds classmates by name (at least two letters after
// trimming, once typing has paused for the search delay; an answer for an
// older text is dropped), takes one as the chosen person (or the person the
// route gave, which cannot be changed), and sends the chat request with its
// reason (at most 200 characters), after which the chats are asked again
// and the page gives way to the new chat.
class NewChatController : public QObject, public UsesApp<NewChatController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // The route's person (a ChatPerson), when it gave one.
    Q_PROPERTY(QVariant routePerson READ routePerson WRITE setRoutePerson NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    // The classmates found (ChatPersonItem), in the server's order.
    Q_PROPERTY(qv::RecordListModel *results READ results CONSTANT)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    // A search waits for typing to pause.
    Q_PROPERTY(bool searchPending READ searchPending NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo searchError READ searchError NOTIFY changed)
    // "No classmate found with this name." shows.
    Q_PROPERTY(bool noneFound READ noneFound NOTIFY changed)
    Q_PROPERTY(bool chosen READ chosen NOTIFY changed)
    Q_PROPERTY(qv::ChatPersonItem person READ person NOTIFY changed)
    // "Change" is offered: the person was picked here, not given.
    Q_PROPERTY(bool canChange READ canChange NOTIFY changed)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(int reasonLimit READ reasonLimit CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    static constexpr int minimumSearch = 2;
    static constexpr int maximumReason = 200;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        StudyApiSource api;
        // Where the search's wait is timed.
        LiveTestClock *clock = nullptr;
        std::chrono::milliseconds searchDelay = std::chrono::milliseconds(350);
    };

    explicit NewChatController(QObject *parent = nullptr);
    ~NewChatController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QVariant routePerson() const;
    void setRoutePerson(const QVariant &person);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    RecordListModel *results() const { return m_results; }
    bool searching() const { return m_searching > 0; }
    ErrorInfo searchError() const { return m_searchError; }
    bool noneFound() const;
    bool chosen() const { return m_person.has_value(); }
    ChatPersonItem person() const;
    bool canChange() const { return m_person && !m_fromRoute; }
    QString reason() const { return m_reason; }
    void setReason(const QString &reason);
    int reasonLimit() const { return maximumReason; }
    bool sending() const { return m_sending; }
    bool canSend() const { return !m_sending && !m_reason.trimmed().isEmpty(); }
    // A search waits for its delay.
    bool searchPending() const;

    // Takes a classmate of the results as the chosen person.
    Q_INVOKABLE void choose(const QString &studentId);
    // Back to the search (only for a person picked here).
    Q_INVOKABLE void change();
    Q_INVOKABLE void send();

Q_SIGNALS:
    void changed();
    // A short message for the student ("Request sent to …", a missing
    // reason).
    void message(const QString &text);
    void failed(const qv::ErrorInfo &error);

private:
    QCoro::Task<> find(QString query);
    QCoro::Task<> runSend(ChatPerson person, QString reason);

    Dependencies m_deps;
    RecordListModel *m_results;
    std::unique_ptr<LiveTestTimer> m_timer;
    QList<ChatPerson> m_found;
    QString m_language = QStringLiteral("en");
    QString m_search;
    int m_searching = 0;
    ErrorInfo m_searchError;
    std::optional<ChatPerson> m_person;
    bool m_fromRoute = false;
    QString m_reason;
    bool m_sending = false;
};

} // namespace qv
