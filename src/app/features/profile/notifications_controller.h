#pragma once

#include "api/inbox_models.h"
#include "api/note_models.h"
#include "features/profile/inbox_rows.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class DataProviders;
class PullToRefresh;
class StudentApp;
template<typename T>
class QueryOf;

// The notifications page: the inbox's updates and the tutors' replies to the
// student's comments, their unread total and "Mark all read". Every opening
// asks the inbox again (it is kept for the run, for the badges). A failure
// of the comments alone is never shown.
class NotificationsController : public QObject, public UsesApp<NotificationsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::InboxRow> updates READ updates NOTIFY changed)
    Q_PROPERTY(QList<qv::ReplyNoticeRow> notices READ notices NOTIFY changed)
    Q_PROPERTY(int unreadTotal READ unreadTotal NOTIFY changed)
    // Either list has neither a value nor a failure yet.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // The inbox failed and nothing is at hand: the whole page is the error.
    Q_PROPERTY(qv::ErrorInfo pageError READ pageError NOTIFY changed)
    // The inbox failed but the replies show: a card says so above them.
    Q_PROPERTY(bool inboxFailed READ inboxFailed NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // Opens an inbox item of the active coaching through the push action
        // table, which also marks it opened.
        std::function<void(const InboxItem &item)> openItem{};
        // Puts a route on top.
        std::function<void(const QString &route)> push{};
        // Everything in the inbox read; every comment read.
        std::function<QCoro::Task<>()> readInbox{};
        std::function<QCoro::Task<>()> readComments{};
        std::function<void(const QString &text)> showMessage{};
    };

    explicit NotificationsController(QObject *parent = nullptr);
    ~NotificationsController() override;

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<InboxRow> updates() const { return m_updates; }
    QList<ReplyNoticeRow> notices() const { return m_noticeRows; }
    int unreadTotal() const;
    bool ready() const;
    ErrorInfo pageError() const;
    bool inboxFailed() const;
    bool empty() const;
    bool refreshing() const;

    // The update with `id`: opens its target.
    Q_INVOKABLE void openUpdate(const QString &id);
    // The reply notice with `id`: opens its lesson.
    Q_INVOKABLE void openNotice(const QString &id);
    // Asks the inbox, the comments and the unread-comment count again.
    Q_INVOKABLE void refresh();
    // The error card: asks the inbox alone again.
    Q_INVOKABLE void retryInbox();
    // Marks both lists read; a failure is told as a message.
    Q_INVOKABLE void readAll() { auto reading = readAllNow(); }
    QCoro::Task<> readAllNow();

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    std::shared_ptr<QueryOf<QList<LessonComment>>> m_comments;
    QList<InboxItem> m_items;
    QList<InboxRow> m_updates;
    QList<LessonComment> m_notices;
    QList<ReplyNoticeRow> m_noticeRows;
    PullToRefresh *m_pull;
};

} // namespace qv
