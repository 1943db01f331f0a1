// Notes, comments, reactions, lesson ratings and teacher feedback.
#include "api/json_values.h"
#include "api/model_reading.h"
#include "api/study_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Selection shared by the five operations below that return LessonComment records, so one fromJson
// can read them all. It holds field names only: the caller opens the brace before it and appends "
// } }" after it, one brace for the root field and one for the operation. The replies block closes
// itself and asks for no replies of its own, so a thread is one level deep.
const QString kCommentFields
    = u"id courseId courseTitle materialId materialTitle materialKind studentId studentName"
      u" atSeconds body at editedAt lastAt hidden unread mine youtube"
      u" replies { id author authorName body at editedAt mine }"_s;
// Shared by the rating query and by the two mutations that change a rating, so a caller can
// replace its record with whichever answer came last. As with the comment fields, the surrounding
// braces belong to the caller.
const QString kRatingFields
    = u"materialId source enabled eligible declined stars tags comment ratedAt tagOptions"
      u" promptPercent watchedPercent average count courseAverage"_s;

// Trimmed, or null when nothing is left.
QJsonValue trimmedOrNull(const QString &text)
{
    // Blanks alone count as nothing: "  " trims to an empty string and goes out as JSON null,
    // while " good " goes out as "good".
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

// Builds the NoteInput that addNote and updateNote both send, so the two cannot drift apart. The
// three keys are always present, and an absent optional becomes null instead of a missing key. The
// title goes out exactly as given, without trimming.
QJsonObject noteInput(
    const std::optional<qint64> &atSeconds, const QString &title, const std::optional<QString> &body)
{
    // The optional is tested, not the number in it, so a note at the very start keeps its
    // position: 0 is sent as 0, and only nullopt becomes null.
    return QJsonObject{{u"atSeconds"_s, atSeconds ? QJsonValue(*atSeconds) : QJsonValue(QJsonValue::Null)},
        {u"title"_s, title}, {u"body"_s, orNull(body)}};
}

} // namespace

// Parameters are taken by value here and in the other coroutines because the caller may be gone by
// the time the body resumes. The copies live in the coroutine frame, where a reference to a
// caller's temporary would dangle after the first suspension.
QCoro::Task<QList<Note>> StudyApi::myNotes(QString courseId)
{
    // Holds this object until the coroutine ends, since the owner may drop its pointer while the
    // reply is pending and m_graphql is used through this. It has to come before the first
    // co_await, and it throws std::bad_weak_ptr if the object is not owned by a shared_ptr.
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"courseId"_s, courseId}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($courseId: String!) { Quorvel_tutorMyNotes(courseId: $courseId) { "_s + kNoteFields
            + u" } }"_s,
        variables);
    // A GraphQL reply is keyed by field name, so this text must match the field in the query above
    // letter for letter. Rename both together.
    const QString root = u"Quorvel_tutorMyNotes"_s;
    co_return read::strictRecordList<Note>(QJsonValue(read::rootList(data, root)), root);
}

QCoro::Task<Note> StudyApi::addNote(
    QString materialId, std::optional<qint64> atSeconds, QString title, std::optional<QString> body)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{
        {u"materialId"_s, materialId}, {u"input"_s, noteInput(atSeconds, title, body)}};
    // Adjacent literals are joined before the _s suffix applies, so both pieces form one QString
    // and the + then has a QString on its left. Keep the space that starts the second piece.
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($materialId: String!, $input: NoteInput!) {"
                                   u" Quorvel_tutorAddNote(materialId: $materialId, input: $input) { "_s
                + kNoteFields + u" } }"_s,
            variables);
    co_return Note::fromJson(read::rootObject(data, u"Quorvel_tutorAddNote"));
}

// Sends the complete input, not just the changed parts. A caller that wants to keep the old
// position or body has to pass it again, because nullopt is sent as an explicit null.
QCoro::Task<Note> StudyApi::updateNote(
    QString noteId, std::optional<qint64> atSeconds, QString title, std::optional<QString> body)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"noteId"_s, noteId}, {u"input"_s, noteInput(atSeconds, title, body)}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($noteId: String!, $input: NoteInput!) {"
                                   u" Quorvel_tutorUpdateNote(noteId: $noteId, input: $input) { "_s
                + kNoteFields + u" } }"_s,
            variables);
    co_return Note::fromJson(read::rootObject(data, u"Quorvel_tutorUpdateNote"));
}

// The mutation has no selection braces because its result is a plain value, and that value is
// dropped. The caller learns only that the call finished; an exception raised while awaiting
// passes on to it.
QCoro::Task<void> StudyApi::deleteNote(QString noteId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"noteId"_s, noteId}};
    co_await m_graphql.query(
        u"mutation ($noteId: String!) { Quorvel_tutorDeleteNote(noteId: $noteId) }"_s, variables);
}

// An empty reaction is sent as null, which the document permits by declaring $reaction without
// "!". The { reaction } selection is needed because GraphQL demands one on an object result,
// although the answer is not read.
QCoro::Task<void> StudyApi::react(QString materialId, std::optional<QString> reaction)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"reaction"_s, orNull(reaction)}};
    co_await m_graphql.query(
        u"mutation ($materialId: String!, $reaction: Reaction) {"
        u" Quorvel_tutorReact(materialId: $materialId, reaction: $reaction) { reaction } }"_s,
        variables);
}

QCoro::Task<QList<LessonComment>> StudyApi::lessonComments(QString materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($materialId: String!) { Quorvel_tutorLessonComments(materialId: $materialId) { "_s
            + kCommentFields + u" } }"_s,
        variables);
    const QString root = u"Quorvel_tutorLessonComments"_s;
    co_return read::strictRecordList<LessonComment>(QJsonValue(read::rootList(data, root)), root);
}

// Differs from lessonComments in that no lesson is named, so the courseId and materialId fields of
// a record tell the caller where it belongs. The flag is declared Boolean! and is sent for false
// as well as true.
QCoro::Task<QList<LessonComment>> StudyApi::myComments(bool unreadOnly)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"unreadOnly"_s, unreadOnly}};
    const QJsonObject data = co_await m_graphql.query(
        u"query ($unreadOnly: Boolean!) { Quorvel_tutorMyComments(unreadOnly: $unreadOnly) { "_s
            + kCommentFields + u" } }"_s,
        variables);
    const QString root = u"Quorvel_tutorMyComments"_s;
    co_return read::strictRecordList<LessonComment>(QJsonValue(read::rootList(data, root)), root);
}

// Returns the comment as the server answered it, so the caller gets its id, needed later to edit,
// delete or reply, without loading the list again.
QCoro::Task<LessonComment> StudyApi::postComment(
    QString materialId, std::optional<qint64> atSeconds, QString body, std::optional<bool> onYoutube)
{
    const auto keep = shared_from_this();
    // The two optionals are treated differently: atSeconds is always present, as a number or null,
    // while onYoutube is added only when the caller made a choice. The object is not const for
    // that reason.
    QJsonObject input{{u"body"_s, body},
        {u"atSeconds"_s, atSeconds ? QJsonValue(*atSeconds) : QJsonValue(QJsonValue::Null)}};
    // This asks whether a choice exists, not whether it is true. nullopt leaves the key out, while
    // false is still sent as false, so the server can tell "not asked" from "no".
    if (onYoutube)
        input.insert(u"onYoutube"_s, *onYoutube);
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"input"_s, input}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($materialId: String!, $input: CommentInput!) {"
                                   u" Quorvel_tutorPostComment(materialId: $materialId, input: $input) { "_s
                + kCommentFields + u" } }"_s,
            variables);
    co_return LessonComment::fromJson(read::rootObject(data, u"Quorvel_tutorPostComment"));
}

// The answer is read as a full comment with its list of replies, not as the single new reply. The
// caller can swap the whole thread for it.
QCoro::Task<LessonComment> StudyApi::replyToMyComment(QString commentId, QString body)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"commentId"_s, commentId}, {u"body"_s, body}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($commentId: String!, $body: String!) {"
                                   u" Quorvel_tutorReplyToMyComment(commentId: $commentId, body: $body) { "_s
                + kCommentFields + u" } }"_s,
            variables);
    co_return LessonComment::fromJson(read::rootObject(data, u"Quorvel_tutorReplyToMyComment"));
}

// One operation serves comments and replies. commentId is required even when replyId is given, and
// replyId goes out as null when there is none. In both cases the answer is read as the whole
// comment.
QCoro::Task<LessonComment> StudyApi::editComment(
    QString commentId, QString body, std::optional<QString> replyId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{
        {u"commentId"_s, commentId}, {u"body"_s, body}, {u"replyId"_s, orNull(replyId)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($commentId: String!, $body: String!, $replyId: String) {"
        u" Quorvel_tutorEditComment(commentId: $commentId, body: $body, replyId: $replyId) { "_s
            + kCommentFields + u" } }"_s,
        variables);
    co_return LessonComment::fromJson(read::rootObject(data, u"Quorvel_tutorEditComment"));
}

// Addresses its target as editComment does, with a required commentId and a nullable replyId.
// Nothing comes back, so a caller showing the thread must update its own copy.
QCoro::Task<void> StudyApi::deleteComment(QString commentId, std::optional<QString> replyId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"commentId"_s, commentId}, {u"replyId"_s, orNull(replyId)}};
    co_await m_graphql.query(u"mutation ($commentId: String!, $replyId: String) {"
                             u" Quorvel_tutorDeleteComment(commentId: $commentId, replyId: $replyId) }"_s,
        variables);
}

// The lesson is optional and goes out as null when absent, which is why $materialId has no "!".
// The root value is a bare number, hence no selection, and read::count takes it straight from the
// reply.
QCoro::Task<qint64> StudyApi::readComments(std::optional<QString> materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, orNull(materialId)}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($materialId: String) { Quorvel_tutorReadComments(materialId: $materialId) }"_s,
        variables);
    co_return read::count(data, u"Quorvel_tutorReadComments");
}

// kind is a plain string here but an enum in the document. JSON has no enums, so GraphQL takes the
// value's name as text, and a string that is not one of the names in CommentReportKind is refused
// before the mutation runs.
QCoro::Task<void> StudyApi::reportComment(
    QString kind, QString commentId, QString reason, std::optional<QString> replyId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"kind"_s, kind}, {u"commentId"_s, commentId},
        {u"replyId"_s, orNull(replyId)}, {u"reason"_s, reason}};
    co_await m_graphql.query(
        u"mutation ($kind: CommentReportKind!, $commentId: String!, $replyId: String, $reason: String!) {"
        u" Quorvel_tutorReportComment(kind: $kind, commentId: $commentId, replyId: $replyId, reason: $reason) }"_s,
        variables);
}

// nullopt means that orNone gave no data, not that the student has yet to rate the lesson. Details
// such as whether a rating is possible or was declined come inside the record, so callers should
// check both levels.
QCoro::Task<std::optional<MyLessonRating>> StudyApi::myLessonRating(QString materialId)
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyLessonRating"_s;
    const Request request{
        u"query ($materialId: String!) { Quorvel_tutorMyLessonRating(materialId: $materialId) { "_s
            + kRatingFields + u" } }"_s,
        QJsonObject{{u"materialId"_s, materialId}}};
    // gap and request are named locals, so they stay in the coroutine frame for the whole await.
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return std::nullopt;
    co_return MyLessonRating::fromJson(read::rootObject(*data, root));
}

QCoro::Task<MyLessonRating> StudyApi::rateLesson(
    QString materialId, qint64 stars, QStringList tags, QString comment)
{
    const auto keep = shared_from_this();
    // With 4 stars, no tags and a comment of two spaces this gives stars 4, tags [] and comment
    // null. An empty tag list stays an empty array. The star count is passed on without a range
    // check.
    const QJsonObject input{{u"stars"_s, stars}, {u"tags"_s, QJsonArray::fromStringList(tags)},
        {u"comment"_s, trimmedOrNull(comment)}};
    const QJsonObject variables{{u"materialId"_s, materialId}, {u"input"_s, input}};
    const QJsonObject data
        = co_await m_graphql.query(u"mutation ($materialId: String!, $input: LessonRatingInput!) {"
                                   u" Quorvel_tutorRateLesson(materialId: $materialId, input: $input) { "_s
                + kRatingFields + u" } }"_s,
            variables);
    co_return MyLessonRating::fromJson(read::rootObject(data, u"Quorvel_tutorRateLesson"));
}

QCoro::Task<MyLessonRating> StudyApi::declineLessonRating(QString materialId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"materialId"_s, materialId}};
    const QJsonObject data = co_await m_graphql.query(
        u"mutation ($materialId: String!) { Quorvel_tutorDeclineLessonRating(materialId: $materialId) { "_s
            + kRatingFields + u" } }"_s,
        variables);
    co_return MyLessonRating::fromJson(read::rootObject(data, u"Quorvel_tutorDeclineLessonRating"));
}

// Unlike myLessonRating, this turns missing data into an empty list, so a caller sees the same
// result whether the feature is absent or no feedback is due.
QCoro::Task<QList<FeedbackDue>> StudyApi::myFeedbackDue()
{
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyFeedbackDue"_s;
    const Request request{
        u"{ Quorvel_tutorMyFeedbackDue { courseId courseTitle teacherId teacherName round criteria } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return QList<FeedbackDue>{};
    // The raw value is handed over without the rootList step that myNotes uses. It is Null if the
    // server sent null and Undefined if the key is absent.
    co_return read::strictRecordList<FeedbackDue>(data->value(root), root);
}

QCoro::Task<void> StudyApi::submitTeacherFeedback(
    FeedbackDue due, QString comment, QMap<QString, qint64> scores)
{
    const auto keep = shared_from_this();
    // Looks up one criterion and gives null when the student left it out; a stored 0 would still
    // be sent as 0. constFind leaves the map unchanged. Capturing by reference is fine because
    // scores lives in the coroutine frame and the lambda is used only before the await.
    const auto score = [&scores](const QString &criterion) {
        const auto found = scores.constFind(criterion);
        return found == scores.constEnd() ? QJsonValue(QJsonValue::Null) : QJsonValue(*found);
    };
    // Scores of OVERALL 5 and CLEAR 4 give overall 5, clear 4, doubts null and punctual null. The
    // map keys must be in capitals, and a key outside these four is silently left out. Course,
    // teacher and round are copied from the due item to say which request is being answered.
    const QJsonObject input{{u"courseId"_s, due.courseId}, {u"teacherId"_s, due.teacherId},
        {u"round"_s, due.round}, {u"overall"_s, score(u"OVERALL"_s)}, {u"clear"_s, score(u"CLEAR"_s)},
        {u"doubts"_s, score(u"DOUBTS"_s)}, {u"punctual"_s, score(u"PUNCTUAL"_s)},
        {u"comment"_s, trimmedOrNull(comment)}};
    const QJsonObject variables{{u"input"_s, input}};
    co_await m_graphql.query(u"mutation ($input: TeacherFeedbackInput!) {"
                             u" Quorvel_tutorSubmitTeacherFeedback(input: $input) }"_s,
        variables);
}

// Identifies the request by the same course, teacher and round as submitTeacherFeedback, but
// passes them as separate arguments instead of one input object. The rest of due is not sent.
QCoro::Task<void> StudyApi::skipTeacherFeedback(FeedbackDue due)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{
        {u"courseId"_s, due.courseId}, {u"teacherId"_s, due.teacherId}, {u"round"_s, due.round}};
    co_await m_graphql.query(
        u"mutation ($courseId: String!, $teacherId: String!, $round: String!) {"
        u" Quorvel_tutorSkipTeacherFeedback(courseId: $courseId, teacherId: $teacherId, round: $round) }"_s,
        variables);
}

} // namespace qv
