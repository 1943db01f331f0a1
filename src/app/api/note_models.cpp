/*
 * Builds notes, lesson comment threads, rating states and feedback requests from JSON, and answers
 * whether and how a tutor replied in a thread. A thread reads its own fields first and then its
 * replies, whose author text later decides what counts as a tutor's reply. Some fields are read
 * without being stored, so that a malformed answer fails here rather than passing unnoticed.
 * Defaults fill chosen gaps, while missing identifiers that are required stop the reading.
 */
#include "api/note_models.h"

#include "api/model_reading.h"

#include <algorithm>

namespace qv {

Note Note::fromJson(const QJsonObject &json)
{
    Note note;
    note.id = read::requiredText(json, u"id");
    note.materialId = read::text(json, u"materialId");
    note.materialTitle = read::text(json, u"materialTitle");
    note.number = read::text(json, u"number");
    // Stays optional so that a note without a time differs from one pinned to second 0.
    note.atSeconds = read::optCount(json, u"atSeconds");
    note.title = read::text(json, u"title");
    note.body = read::optText(json, u"body");
    return note;
}

CommentReply CommentReply::fromJson(const QJsonObject &json)
{
    CommentReply reply;
    reply.id = read::requiredText(json, u"id");
    // A reply without an author counts as a student's, so byTutor() is false for it.
    reply.author = read::text(json, u"author", QStringLiteral("STUDENT"));
    reply.authorName = read::text(json, u"authorName");
    reply.body = read::text(json, u"body");
    // A missing time becomes the moment of reading, so reading the same answer twice can give two
    // different times. The edit time below has no such fallback: none means no edit time was
    // given.
    reply.at = read::moment(json, u"at", QDateTime::currentDateTime());
    reply.editedAt = read::moment(json, u"editedAt");
    reply.mine = read::flag(json, u"mine");
    return reply;
}

// Stops at the first match and is false for an empty thread. It is true exactly when
// lastTutorReply() returns a value.
bool LessonComment::hasTutorReply() const
{
    return std::any_of(replies.begin(), replies.end(), [](const CommentReply &r) { return r.byTutor(); });
}

std::optional<CommentReply> LessonComment::lastTutorReply() const
{
    // Walks backwards, so the first hit is the last in list order; times are not compared. For
    // staff A, student B, staff C, student D it returns a copy of C.
    for (auto it = replies.rbegin(); it != replies.rend(); ++it) {
        if (it->byTutor())
            return *it;
    }
    return std::nullopt;
}

LessonComment LessonComment::fromJson(const QJsonObject &json)
{
    LessonComment comment;
    comment.id = read::requiredText(json, u"id");
    comment.courseId = read::text(json, u"courseId");
    // Read for its type check only; the title is not stored.
    read::optText(json, u"courseTitle");
    comment.materialId = read::text(json, u"materialId");
    comment.materialTitle = read::text(json, u"materialTitle");
    read::optText(json, u"materialKind");
    comment.studentId = read::text(json, u"studentId");
    comment.studentName = read::text(json, u"studentName");
    comment.atSeconds = read::optCount(json, u"atSeconds");
    comment.body = read::text(json, u"body");
    comment.at = read::moment(json, u"at", QDateTime::currentDateTime());
    comment.editedAt = read::moment(json, u"editedAt");
    // Must come after `at` is set, since it falls back to that value. With both times missing, the
    // two fields share one reading time.
    comment.lastAt = read::moment(json, u"lastAt").value_or(comment.at);
    comment.hidden = read::flag(json, u"hidden");
    comment.unread = read::flag(json, u"unread");
    comment.mine = read::flag(json, u"mine");
    comment.replies = read::recordList<CommentReply>(json, u"replies");
    comment.youtube = read::optText(json, u"youtube");
    return comment;
}

MyLessonRating MyLessonRating::fromJson(const QJsonObject &json)
{
    // The caller gets no lesson id back, yet an answer without one is refused before anything else
    // is read.
    read::requiredText(json, u"materialId");
    MyLessonRating rating;
    rating.source = read::optText(json, u"source");
    rating.enabled = read::flag(json, u"enabled");
    rating.eligible = read::flag(json, u"eligible");
    rating.declined = read::flag(json, u"declined");
    // None means no stars were given in the answer, which stays distinct from a count of 0.
    rating.stars = read::optCount(json, u"stars");
    rating.tags = read::strictTextList(json, u"tags");
    rating.comment = read::optText(json, u"comment");
    // Not kept, but a rating time that is no date-time means a broken answer.
    if (const std::optional<QString> ratedAt = read::optText(json, u"ratedAt")) {
        // The time is parsed only to test it; a missing or null "ratedAt" skips this check.
        if (!parseIsoDateTime(*ratedAt))
            read::fail(u"ratedAt", "a date-time");
    }
    rating.tagOptions = read::strictTextList(json, u"tagOptions");
    read::optCount(json, u"watchedPercent");
    // The fallback of 70 repeats the member's initial value in the struct, so change both
    // together.
    rating.promptPercent = read::count(json, u"promptPercent", 70);
    rating.average = read::optStrictAmount(json, u"average");
    rating.count = read::count(json, u"count");
    read::optStrictAmount(json, u"courseAverage");
    return rating;
}

FeedbackDue FeedbackDue::fromJson(const QJsonObject &json)
{
    FeedbackDue due;
    due.courseId = read::requiredText(json, u"courseId");
    due.courseTitle = read::text(json, u"courseTitle");
    due.teacherId = read::requiredText(json, u"teacherId");
    due.teacherName = read::text(json, u"teacherName");
    due.round = read::requiredText(json, u"round");
    // Looked at raw, because the choice below depends on whether the key is absent or null. An
    // empty array is neither, so it goes to the list reader and does not turn into "OVERALL".
    const QJsonValue criteria = json.value(u"criteria");
    due.criteria = criteria.isNull() || criteria.isUndefined() ? QStringList{QStringLiteral("OVERALL")}
                                                               : read::strictTextList(json, u"criteria");
    return due;
}

} // namespace qv
