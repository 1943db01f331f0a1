/*
 * Turns two queries, the student's inbox and their comments, into the rows, unread total and state
 * flags of the notifications page. use() connects both queries to rebuild(), which refills the
 * lists and emits changed(); the getters then work from those lists and from the queries
 * themselves. The source items stay beside the rows, so a tap that brings only an id can be traced
 * back to the full item. Marking everything read sends up to two calls and, when neither fails,
 * ends in the same refresh() that a pull uses.
 */
#include "features/profile/notifications_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/profile/inbox_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "push/push_controller.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

namespace qv {

namespace {

// Missing optional texts become empty strings. showsPicture() must refuse a missing address,
// because the picture's address is dereferenced as soon as it says yes.
InboxRow inboxRowOf(const InboxItem &item)
{
    const inbox::InboxLook look = inbox::lookOf(item.kind);
    return {
        .id = item.id,
        .title = item.title,
        .body = item.body.value_or(QString()),
        .imageUrl = inbox::showsPicture(item.imageUrl) ? *item.imageUrl : QString(),
        .icon = look.icon,
        .colour = QColor::fromRgba(look.colour),
        .at = item.at,
        .read = item.read,
        .buttonText = item.buttonText.value_or(QString()).trimmed(),
        .opensLink = item.action.type == PushActionType::Link,
    };
}

// A comment without a tutor's reply gives an empty body and an invalid date instead of failing.
ReplyNoticeRow replyNoticeRowOf(const LessonComment &comment)
{
    const std::optional<CommentReply> reply = comment.lastTutorReply();
    return {
        .id = comment.id,
        .materialTitle = comment.materialTitle,
        .replyBody = reply ? reply->body : QString(),
        .replyAt = reply ? reply->at : QDateTime(),
        .commentBody = comment.body,
        .unread = comment.unread,
    };
}

} // namespace

NotificationsController::NotificationsController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &NotificationsController::refreshingChanged))
{ }

NotificationsController::~NotificationsController() = default;

void NotificationsController::use(Dependencies dependencies)
{
    // Everything below reads m_deps, so it is stored first. Without data the page stays
    // unconnected, and the getters fall back to their empty answers.
    m_deps = std::move(dependencies);
    if (!m_deps.data)
        return;
    QueryOf<MyInbox> &inbox = m_deps.data->myInbox();
    // The shared pointer keeps the comments query alive for as long as this controller needs it.
    m_comments = m_deps.data->myComments();
    // Connected before the refresh below, so that no change it causes is missed.
    connect(&inbox, &Query::changed, this, &NotificationsController::rebuild);
    connect(m_comments.get(), &Query::changed, this, &NotificationsController::rebuild);
    // The inbox outlives the page: every opening asks it again, unless it is
    // being asked already.
    if (!inbox.loading())
        inbox.refresh();
    // Values the queries already hold are shown at once, without waiting for a signal.
    rebuild();
}

// The closures keep the scope by reference and the push controller and router as plain pointers,
// so the app's objects must outlive the calls. Null push and router are tolerated.
NotificationsController::Dependencies NotificationsController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    PushController *push = app.push();
    Router *router = app.router();
    return {
        .data = &app.services().data(),
        .openItem =
            [push, &scope](const InboxItem &item) {
                if (!push)
                    return;
                // The active sign-in is read at the moment of the tap, so a change of coaching
                // since use() is respected. With nobody signed in, no coaching code is passed.
                const std::optional<SignIn> active = scope.sessions().active();
                auto opening = push->openItem(active ? std::optional(active->coachingCode) : std::nullopt,
                    item.id, item.kind, item.action);
            },
        .push =
            [router](const QString &route) {
                if (router)
                    router->push(route);
            },
        .readInbox = [&scope]() -> QCoro::Task<> { co_await scope.studyApi()->readInbox(); },
        .readComments = [&scope]() -> QCoro::Task<> { co_await scope.studyApi()->readComments(); },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

// Starts from empty lists each time, so nothing old survives a query that has lost its value.
// m_items pairs with m_updates and m_notices with m_noticeRows, in the same order and with the
// same ids; fill them together.
void NotificationsController::rebuild()
{
    m_items.clear();
    m_updates.clear();
    m_notices.clear();
    m_noticeRows.clear();
    if (m_deps.data) {
        if (const std::optional<MyInbox> &inbox = m_deps.data->myInbox().value()) {
            m_items = inbox->updates();
            for (const InboxItem &item : std::as_const(m_items))
                m_updates.append(inboxRowOf(item));
        }
        if (m_comments && m_comments->value()) {
            m_notices = inbox::replyNotices(*m_comments->value());
            for (const LessonComment &comment : std::as_const(m_notices))
                m_noticeRows.append(replyNoticeRowOf(comment));
        }
    }
    Q_EMIT changed();
}

int NotificationsController::unreadTotal() const
{
    if (!m_deps.data)
        return 0;
    return int(inbox::unreadTotal(m_deps.data->myInbox().value(), m_notices));
}

// Each query must have answered, with a value or a failure. An inbox that has loaded while the
// comments are still on their way gives false.
bool NotificationsController::ready() const
{
    if (!m_deps.data || !m_comments)
        return false;
    const QueryOf<MyInbox> &inbox = m_deps.data->myInbox();
    return (inbox.hasValue() || inbox.failed()) && (m_comments->hasValue() || m_comments->failed());
}

ErrorInfo NotificationsController::pageError() const
{
    // ready() also proves that the data and m_comments are not null, which the lines below rely
    // on.
    if (!ready())
        return {};
    const QueryOf<MyInbox> &inbox = m_deps.data->myInbox();
    // Any comments value, even an empty list, keeps the page error away; inboxFailed() then
    // reports the failure instead.
    if (inbox.failed() && !inbox.hasValue() && !m_comments->hasValue())
        return ErrorInfo::from(inbox.error());
    return {};
}

bool NotificationsController::inboxFailed() const
{
    if (!m_deps.data)
        return false;
    const QueryOf<MyInbox> &inbox = m_deps.data->myInbox();
    return inbox.failed() && !inbox.hasValue();
}

bool NotificationsController::empty() const
{
    // A failed inbox is not an empty one. This is also true while the first answers are still
    // awaited, so read it together with ready().
    return m_updates.isEmpty() && m_noticeRows.isEmpty() && !inboxFailed();
}

bool NotificationsController::refreshing() const
{
    return m_pull->refreshing();
}

void NotificationsController::openUpdate(const QString &id)
{
    // Searches the items of the last rebuild. An id that has since gone does nothing.
    for (const InboxItem &item : std::as_const(m_items)) {
        if (item.id == id) {
            if (m_deps.openItem)
                m_deps.openItem(item);
            return;
        }
    }
}

void NotificationsController::openNotice(const QString &id)
{
    for (const LessonComment &comment : std::as_const(m_notices)) {
        if (comment.id == id) {
            if (m_deps.push)
                m_deps.push(inbox::replyRoute(comment));
            return;
        }
    }
}

void NotificationsController::refresh()
{
    if (!m_deps.data || !m_comments)
        return;
    DataProviders *data = m_deps.data;
    // The closure gets its own share of the comments query, so it does not depend on this object's
    // member.
    std::shared_ptr<QueryOf<QList<LessonComment>>> comments = m_comments;
    m_pull->start(
        [data, comments] {
            data->myInbox().refresh();
            comments->refresh();
            // The unread count is asked again too, but it is not among the queries handed to the
            // pull below.
            data->unreadComments().refresh();
        },
        {&data->myInbox(), comments.get()});
}

void NotificationsController::retryInbox()
{
    if (m_deps.data)
        m_deps.data->myInbox().refresh();
}

QCoro::Task<> NotificationsController::readAllNow()
{
    if (!m_deps.data)
        co_return;
    // Created before the first suspension, so that it can tell afterwards whether this object
    // still exists.
    GuardedRun run(this);
    const inbox::ReadAllCalls calls
        = inbox::readAllCalls(m_deps.data->myInbox().value(), inbox::unreadReplies(m_notices));
    // Both start at once; each is awaited, so neither failure is lost.
    std::optional<QCoro::Task<Attempted>> inboxRead;
    // QCoro tasks begin running when called, so storing them here lets the two requests overlap.
    // An empty optional means that the call was not needed or not supplied.
    std::optional<QCoro::Task<Attempted>> commentsRead;
    if (calls.inbox && m_deps.readInbox)
        inboxRead = GuardedRun<>::attempt(m_deps.readInbox());
    if (calls.comments && m_deps.readComments)
        commentsRead = GuardedRun<>::attempt(m_deps.readComments());
    // Only one message is shown: if both calls fail, the inbox's failure wins.
    std::exception_ptr failure;
    if (inboxRead)
        failure = co_await std::move(*inboxRead);
    if (commentsRead) {
        const std::exception_ptr second = co_await std::move(*commentsRead);
        if (!failure)
            failure = second;
    }
    // The page may have been closed during the awaits, so no member may be touched before this
    // check.
    if (!run.alive())
        co_return;
    if (failure) {
        if (m_deps.showMessage)
            m_deps.showMessage(ErrorInfo::from(failure).text(currentLanguage()));
        co_return;
    }
    // Also reached when neither call was needed; the lists are then simply asked again.
    refresh();
}

} // namespace qv
