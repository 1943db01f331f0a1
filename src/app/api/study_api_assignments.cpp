/*
 * Lists the signed-in user's assignments, loads one in full and submits work for it, all as
 * GraphQL requests. The list uses a short selection and comes back empty when the backend has no
 * such query. Detail and submit share one selection and one model, so the answer to a submission
 * parses just like a fresh load. Both hand plainRetry a fuller request with the IELTS fields and a
 * smaller one without them.
 */
#include "api/model_reading.h"
#include "api/study_api.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kFileFields = u"{ id kind fileName sizeBytes url }"_s;

// The assignment selection with the IELTS fields, or without them for a
// backend that lacks them.
QString assignmentSelection(bool ielts)
{
    QString selection = u"id courseId courseTitle title instructions attachments "_s + kFileFields
        + u" dueAt maxMarks allowLate allowFiles allowText"_s;
    selection += ielts ? u" state late canSubmit ielts { task minWords speaking prepSeconds speakSeconds"
                         u" criteria { code name } }"_s
                       : u" state late canSubmit"_s;
    selection += u" submission { submittedAt late text files "_s + kFileFields
        + u" marks comment correction "_s + kFileFields + u" checkedAt version"_s;
    if (ielts)
        selection += u" bands { code name band comment } overallBand wordCount"_s;
    // history is nested inside submission, so the two closing braces end history and then
    // submission; the assignment's own brace is left to the caller. The choice needs its
    // parentheses because + binds tighter than ?:.
    selection += u" history { number submittedAt late text files "_s + kFileFields + u" marks comment redo"_s
        + (ielts ? u" overallBand"_s : QString()) + u" } }"_s;
    return selection;
}

} // namespace

QCoro::Task<QList<MyAssignment>> StudyApi::myAssignments()
{
    // Held in the coroutine frame, this keeps the object alive while the request is pending, even
    // if the caller drops its own pointer.
    const auto keep = shared_from_this();
    const QString root = u"Quorvel_tutorMyAssignments"_s;
    const Request request{
        u"{ Quorvel_tutorMyAssignments { id courseId courseTitle title dueAt maxMarks allowLate"
        u" allowFiles allowText attachmentCount state late submittedAt marks canSubmit } }"_s,
        QJsonObject()};
    const SchemaGap gap;
    const std::optional<QJsonObject> data = co_await orNone(gap, sending(request));
    if (!data)
        co_return QList<MyAssignment>{};
    // The empty list above stands for a missing query; a null answer goes through the strict
    // reader and fails instead.
    co_return read::strictRecordList<MyAssignment>(QJsonValue(read::rootList(*data, root)), root);
}

QCoro::Task<MyAssignmentDetail> StudyApi::myAssignment(QString assignmentId)
{
    const auto keep = shared_from_this();
    const QJsonObject variables{{u"assignmentId"_s, assignmentId}};
    const auto ask = [&variables](bool ielts) {
        return Request{
            u"query ($assignmentId: String!) { Quorvel_tutorMyAssignment(assignmentId: $assignmentId) { "_s
                + assignmentSelection(ielts) + u" } }"_s,
            variables};
    };
    const SchemaGap gap;
    const Attempt fuller = sending(ask(true));
    const Attempt smaller = sending(ask(false));
    const QJsonObject data = co_await plainRetry(gap, fuller, smaller);
    co_return MyAssignmentDetail::fromJson(read::rootObject(data, u"Quorvel_tutorMyAssignment"));
}

QCoro::Task<MyAssignmentDetail> StudyApi::submitMyAssignment(
    QString assignmentId, QStringList fileIds, std::optional<QString> text)
{
    const auto keep = shared_from_this();
    // An absent text is sent as null and an empty one as an empty string, so the two stay
    // distinct.
    const QJsonObject input{{u"text"_s, text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null)},
        {u"fileIds"_s, QJsonArray::fromStringList(fileIds)}};
    const QJsonObject variables{{u"assignmentId"_s, assignmentId}, {u"input"_s, input}};
    const auto send = [&variables](bool ielts) {
        return Request{u"mutation ($assignmentId: String!, $input: MySubmissionInput!) {"
                       u" Quorvel_tutorSubmitMyAssignment(assignmentId: $assignmentId, input: $input) { "_s
                + assignmentSelection(ielts) + u" } }"_s,
            variables};
    };
    const SchemaGap gap;
    // Both attempts carry the same input and differ just in the fields they ask back.
    const Attempt fuller = sending(send(true));
    const Attempt smaller = sending(send(false));
    const QJsonObject data = co_await plainRetry(gap, fuller, smaller);
    co_return MyAssignmentDetail::fromJson(read::rootObject(data, u"Quorvel_tutorSubmitMyAssignment"));
}

} // namespace qv
