#pragma once

#include "api/news_models.h"
#include "api/study_api.h"
#include "features/safety/comment_safety.h"

#include <QCoroTask>

#include <memory>

namespace qv {

// The calls behind one comment thread: a news post's or a short's. Failures
// are the api's exceptions.
class CommentBackend
{
public:
    virtual ~CommentBackend() = default;

    // Up to 30 comments from `skip` on, with the thread's total.
    virtual QCoro::Task<NewsCommentPage> page(qint64 skip) = 0;
    // Writes `body` (already trimmed); the new comment.
    virtual QCoro::Task<NewsComment> send(QString body) = 0;
    // Deletes one of the student's own comments.
    virtual QCoro::Task<> remove(QString commentId) = 0;
    // Where a report of one of its comments belongs.
    virtual CommentKind kind() const = 0;
};

// The thread under news post `postId` and under short `shortId`, through the
// api of the active sign-in at the time of each call.
std::unique_ptr<CommentBackend> newsCommentBackend(StudyApiSource api, QString postId);
std::unique_ptr<CommentBackend> shortCommentBackend(StudyApiSource api, QString shortId);

} // namespace qv
