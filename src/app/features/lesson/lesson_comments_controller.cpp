/*
 * Shows one material's comments as thread rows and carries the student's posts, replies, edits and
 * removals to the API. use() and setMaterialId() lead to follow(), which attaches to that
 * material's query; its changes rebuild the rows in onListChanged(). Writing takes two steps:
 * compose(), reply() or edit() emits sheetRequested, and send() brings the text back. A successful
 * change reloads the list instead of patching rows. The coroutines check that this object still
 * exists after a wait before they use it.
 */
#include "features/lesson/lesson_comments_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/lesson/lesson_items.h"
#include "features/lesson/lesson_rules.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"

#include <QPointer>

#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

LessonCommentsController::LessonCommentsController(QObject *parent)
    : QObject(parent), m_threads(new RecordListModel(CommentItem::staticMetaObject, this))
{ }

LessonCommentsController::~LessonCommentsController() = default;

LessonCommentsController::Dependencies LessonCommentsController::dependenciesFrom(StudentApp &app)
{
    // The lambdas hold the scope by pointer and ask it at each call, so they follow a change of
    // sign-in; the scope must outlive them.
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(),
        .api = [scope] { return scope->studyApi(); },
        .studentName =
            [scope] {
                const std::optional<SignIn> active = scope->activeSignIn();
                return active ? active->name : QString();
            }};
}

void LessonCommentsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    follow();
}

void LessonCommentsController::setMaterialId(const QString &id)
{
    if (id == m_materialId)
        return;
    m_materialId = id;
    // Both flags belong to the old material. They are reset before follow(), because it calls
    // onListChanged() at once and that reads them.
    m_showAll = false;
    m_readRequested = false;
    follow();
    Q_EMIT materialIdChanged();
}

void LessonCommentsController::setYoutube(bool on)
{
    if (on == m_youtube)
        return;
    m_youtube = on;
    Q_EMIT changed();
}

void LessonCommentsController::follow()
{
    // Without this, an old query that lives on elsewhere would keep calling onListChanged() for a
    // material no longer shown.
    if (m_list)
        disconnect(m_list.get(), nullptr, this, nullptr);
    m_list.reset();
    if (m_deps.data && !m_materialId.isEmpty()) {
        m_list = m_deps.data->lessonComments(m_materialId);
        connect(m_list.get(), &Query::changed, this, &LessonCommentsController::onListChanged);
    }
    // Runs without a list too, which clears the old material's rows.
    onListChanged();
}

void LessonCommentsController::onListChanged()
{
    QList<CommentItem> shown;
    if (m_list && m_list->value()) {
        const QList<LessonComment> &all = *m_list->value();
        const int count = shownThreadCount(all, m_showAll);
        for (int i = 0; i < count; ++i)
            shown << CommentItem::of(all.at(i));
        // Looks at the whole list, so an unread thread that is still hidden counts as well.
        const bool anyUnread = std::any_of(
            all.begin(), all.end(), [](const LessonComment &comment) { return comment.unread; });
        if (anyUnread && !m_readRequested) {
            // Set before the timer fires, so further changes of the list cannot queue a second
            // request for this material.
            m_readRequested = true;
            // After the frame that shows them, and only while the section is there.
            QTimer::singleShot(0, this, [this] { markRead(); });
        }
    }
    m_threads->setRecords(shown);
    Q_EMIT changed();
}

bool LessonCommentsController::hasList() const
{
    return m_list && m_list->hasValue();
}

bool LessonCommentsController::failed() const
{
    // A failed refresh over an earlier answer is not reported here; the comments already loaded
    // stay on show.
    return m_list && m_list->failed() && !m_list->hasValue();
}

int LessonCommentsController::count() const
{
    return hasList() ? int(m_list->value()->size()) : 0;
}

bool LessonCommentsController::moreHidden() const
{
    // With 3 rows set out of 5 comments this is true; once the rows match the list it is false.
    return m_threads->count() < count();
}

void LessonCommentsController::showAll()
{
    m_showAll = true;
    // Rebuilds the rows from the answer already held, without a new request.
    onListChanged();
}

void LessonCommentsController::reload()
{
    if (m_list)
        m_list->refresh();
}

// Finds top-level comments only, hidden ones included, and returns a copy that stays valid when
// the list is reloaded.
std::optional<LessonComment> LessonCommentsController::comment(const QString &id) const
{
    if (!hasList())
        return std::nullopt;
    for (const LessonComment &comment : *m_list->value()) {
        if (comment.id == id)
            return comment;
    }
    return std::nullopt;
}

bool LessonCommentsController::canSend(const QString &text, const QString &initial) const
{
    return canSendComment(text, initial);
}

bool LessonCommentsController::hasReplies(const QString &commentId) const
{
    const std::optional<LessonComment> found = comment(commentId);
    return found && !found->replies.isEmpty();
}

void LessonCommentsController::compose(int at)
{
    askYoutube(at);
}

QCoro::Task<> LessonCommentsController::askYoutube(int at)
{
    const QPointer<LessonCommentsController> self = this;
    bool offer = false;
    // The account is looked up only when the YouTube option is on for this lesson; otherwise the
    // sheet opens without the offer.
    if (m_youtube && m_deps.data) {
        try {
            const MyYoutube youtube = co_await m_deps.data->myYoutube().get();
            offer = youtube.connected && !youtube.lapsed;
        } catch (...) {
            // A failed lookup only withdraws the offer; the student can still write the comment.
            offer = false;
        }
    }
    if (!self)
        co_return;
    // The last value has three states: -1 for no offer, 0 for offered but switched off, 1 for
    // switched on. An offer starts switched on.
    Q_EMIT sheetRequested(int(Action::Post), {}, {}, {}, {}, at, offer, offer ? 1 : -1);
}

void LessonCommentsController::reply(const QString &commentId)
{
    Q_EMIT sheetRequested(int(Action::Reply), commentId, {}, {}, {}, -1, false, -1);
}

void LessonCommentsController::edit(const QString &commentId, const QString &replyId)
{
    const std::optional<LessonComment> found = comment(commentId);
    // A comment that has left the list opens no sheet.
    if (!found)
        return;
    QString text = found->body;
    for (const CommentReply &reply : found->replies) {
        if (!replyId.isEmpty() && reply.id == replyId)
            text = reply.body;
    }
    // The text goes out twice, as the text before the edit and as the field's content, which are
    // still the same here.
    Q_EMIT sheetRequested(int(Action::Edit), commentId, replyId, text, text, -1, false, -1);
}

void LessonCommentsController::send(
    int action, const QString &commentId, const QString &replyId, const QString &text, int at, int onYoutube)
{
    // The sheet does not send back the text before the edit, so it is read from the list again.
    // For a post or a reply it stays empty.
    QString initialText;
    if (Action(action) == Action::Edit) {
        if (const std::optional<LessonComment> found = comment(commentId)) {
            initialText = found->body;
            for (const CommentReply &reply : found->replies) {
                if (!replyId.isEmpty() && reply.id == replyId)
                    initialText = reply.body;
            }
        }
    }
    if (!canSendComment(text, initialText))
        return;
    run(action, commentId, replyId, text, at, onYoutube, initialText);
}

// The strings are taken by value because the coroutine still needs them after send() has returned
// and its references are gone.
QCoro::Task<> LessonCommentsController::run(
    int action, QString commentId, QString replyId, QString text, int at, int onYoutube, QString initialText)
{
    GuardedRun run(this, &LessonCommentsController::m_busy, &LessonCommentsController::changed);
    const QString body = text.trimmed();
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        switch (Action(action)) {
        case Action::Post:
            // Negative numbers mean "none": `at` 75 is sent as 75 and 0 as 0, but -1 as no
            // position. Likewise `onYoutube` -1 sends no choice, 0 sends false and 1 sends true.
            co_await api->postComment(m_materialId, at >= 0 ? std::optional<qint64>(at) : std::nullopt, body,
                onYoutube < 0 ? std::nullopt : std::optional<bool>(onYoutube > 0));
            break;
        case Action::Reply:
            co_await api->replyToMyComment(commentId, body);
            break;
        case Action::Edit:
            co_await api->editComment(
                commentId, body, replyId.isEmpty() ? std::nullopt : std::optional<QString>(replyId));
            break;
        }
    } catch (...) {
        // A false result stops here, before any signal is emitted from this object.
        if (!run.end())
            co_return;
        Q_EMIT sendFailed(ErrorInfo::from(std::current_exception()));
        // What was typed is kept: the sheet opens again with it.
        Q_EMIT sheetRequested(action, commentId, replyId, initialText, text, at, onYoutube >= 0, onYoutube);
        co_return;
    }
    if (!run.alive())
        co_return;
    // sent() does not wait for the reloaded list.
    reload();
    run.end();
    Q_EMIT sent();
}

void LessonCommentsController::remove(const QString &commentId, const QString &replyId)
{
    runRemove(commentId, replyId);
}

QCoro::Task<> LessonCommentsController::runRemove(QString commentId, QString replyId)
{
    const QPointer<LessonCommentsController> self = this;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        // An empty reply id is sent as none, so the call names the comment itself and not one of
        // its replies.
        co_await api->deleteComment(
            commentId, replyId.isEmpty() ? std::nullopt : std::optional<QString>(replyId));
    } catch (...) {
        if (self)
            Q_EMIT sendFailed(ErrorInfo::from(std::current_exception()));
        co_return;
    }
    if (self)
        reload();
}

QCoro::Task<> LessonCommentsController::markRead()
{
    const QPointer<LessonCommentsController> self = this;
    // Copied before the wait, so that no member is read after it unless `self` still holds.
    DataProviders *data = m_deps.data;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        co_await api->readComments(m_materialId);
    } catch (...) {
        // Not retried while the section lives.
        co_return;
    }
    if (!self || !data)
        co_return;
    // Reading the comments also changes the unread count and the student's own comments list,
    // which are separate queries. This section's list is not asked again here.
    data->refreshHeld(u"unreadComments"_s);
    data->invalidate(data->myComments());
}

} // namespace qv
