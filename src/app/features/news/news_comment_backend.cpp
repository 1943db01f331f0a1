/*
 * One class serves both kinds of comment thread. The two functions at the end choose the kind and
 * three StudyApi member functions, and page, send and remove call the api through those pointers.
 * The api is taken from its source anew for each call, so none is held between calls.
 */
#include "features/news/news_comment_backend.h"

namespace qv {

namespace {

// `Page`, `Send` and `Remove` are the api's calls of one kind of thread.
class StudyApiCommentBackend : public CommentBackend
{
public:
    using Page = QCoro::Task<NewsCommentPage> (StudyApi::*)(QString, qint64);
    using Send = QCoro::Task<NewsComment> (StudyApi::*)(QString, QString);
    using Remove = QCoro::Task<void> (StudyApi::*)(QString);

    StudyApiCommentBackend(
        StudyApiSource api, QString ownerId, CommentKind kind, Page page, Send send, Remove remove)
        : m_api(std::move(api)), m_ownerId(std::move(ownerId)), m_kind(kind), m_page(page), m_send(send),
          m_remove(remove)
    { }

    QCoro::Task<NewsCommentPage> page(qint64 skip) override
    {
        // The shared pointer lives in the coroutine's frame and so keeps the api alive until the
        // awaited call has ended, even when the source hands out another one meanwhile.
        const std::shared_ptr<StudyApi> api = m_api();
        co_return co_await (api.get()->*m_page)(m_ownerId, skip);
    }
    QCoro::Task<NewsComment> send(QString body) override
    {
        const std::shared_ptr<StudyApi> api = m_api();
        co_return co_await (api.get()->*m_send)(m_ownerId, body);
    }
    QCoro::Task<> remove(QString commentId) override
    {
        const std::shared_ptr<StudyApi> api = m_api();
        // Unlike the other two calls, this one names the comment alone; the owner's id is not part
        // of it.
        co_await (api.get()->*m_remove)(commentId);
    }
    CommentKind kind() const override { return m_kind; }

private:
    StudyApiSource m_api;
    QString m_ownerId;
    CommentKind m_kind;
    Page m_page;
    Send m_send;
    Remove m_remove;
};

} // namespace

std::unique_ptr<CommentBackend> newsCommentBackend(StudyApiSource api, QString postId)
{
    // The post's id becomes the owner id that goes first into the page and send calls.
    return std::make_unique<StudyApiCommentBackend>(std::move(api), std::move(postId), CommentKind::News,
        &StudyApi::myNewsComments, &StudyApi::commentNews, &StudyApi::deleteMyNewsComment);
}

std::unique_ptr<CommentBackend> shortCommentBackend(StudyApiSource api, QString shortId)
{
    return std::make_unique<StudyApiCommentBackend>(std::move(api), std::move(shortId), CommentKind::Short,
        &StudyApi::myShortComments, &StudyApi::commentShort, &StudyApi::deleteMyShortComment);
}

} // namespace qv
