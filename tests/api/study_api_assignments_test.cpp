/*
 * Checks the assignment calls against a local fixture server, comparing the exact GraphQL
 * documents and variables they send. Detail and hand-in calls first ask for the IELTS fields and,
 * when the backend says that it lacks them, send a smaller document once more. Other failures go
 * to the caller after a single request. The list call instead turns a missing root field into an
 * empty list. Request indexes count from the last `clearRequests`, so the order of calls within a
 * test matters.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// Attachments, handed-in files and corrections all ask for the same file fields, so a change here
// changes each of those places.
const QString kFile = QStringLiteral("{ id kind fileName sizeBytes url }");

// Builds the field list as the client is expected to write it. Documents are compared as whole
// strings, so the order of fields and every space count. With `ielts` false three pieces drop out:
// the task block, the bands with overall band and word count, and the overall band in the history.
QString selection(bool ielts)
{
    return QStringLiteral("id courseId courseTitle title instructions attachments ") + kFile
        + QStringLiteral(" dueAt maxMarks allowLate allowFiles allowText state late canSubmit")
        + (ielts ? QStringLiteral(
               " ielts { task minWords speaking prepSeconds speakSeconds criteria { code name } }")
                 : QString())
        + QStringLiteral(" submission { submittedAt late text files ") + kFile
        + QStringLiteral(" marks comment correction ") + kFile + QStringLiteral(" checkedAt version")
        + (ielts ? QStringLiteral(" bands { code name band comment } overallBand wordCount") : QString())
        + QStringLiteral(" history { number submittedAt late text files ") + kFile
        + QStringLiteral(" marks comment redo") + (ielts ? QStringLiteral(" overallBand") : QString())
        + QStringLiteral(" } }");
}

// Both forms take the same variable and differ only in the selection, so the second attempt can
// reuse the variables of the first.
QString detailDocument(bool ielts)
{
    return QStringLiteral(
               "query ($assignmentId: String!) { Quorvel_tutorMyAssignment(assignmentId: $assignmentId) { ")
        + selection(ielts) + QStringLiteral(" } }");
}

// The mutation returns the full assignment with the same selection as the query, so a hand-in
// needs no second read.
QString submitDocument(bool ielts)
{
    return QStringLiteral("mutation ($assignmentId: String!, $input: MySubmissionInput!) {"
                          " Quorvel_tutorSubmitMyAssignment(assignmentId: $assignmentId, input: $input) { ")
        + selection(ielts) + QStringLiteral(" } }");
}

// The refusal that makes the client try the smaller document. A later test sends the same words
// with an expired session, where they must not have that effect.
const QString kNoIelts = QStringLiteral("The field `ielts` does not exist on the type `MyAssignmentDetail`.");
const QString kSubmitRoot = QStringLiteral("Quorvel_tutorSubmitMyAssignment");

class AssignmentOperations : public StudyApiTest
{
protected:
    // A backend without the IELTS fields: it refuses every document that asks
    // for them and answers the smaller one.
    void serveWithoutIelts(const QString &rootField)
    {
        // The root field is captured by value because the server keeps the handler and runs it
        // after this method has returned.
        server.setHandler([rootField](const FixtureServer::Request &request) {
            // Searching for the bare word is enough: it appears in the full document and nowhere
            // in the smaller one.
            if (request.json().value(QStringLiteral("query")).toString().contains(QStringLiteral("ielts")))
                return Answer::graphqlError(kNoIelts);
            // The submission is present but carries no IELTS data, so the tests can tell missing
            // fields from a missing submission.
            return rootAnswer(rootField,
                QJsonObject{{QStringLiteral("id"), QStringLiteral("a1")},
                    {QStringLiteral("submission"),
                        QJsonObject{
                            {QStringLiteral("submittedAt"), QStringLiteral("2024-06-01T08:00:00Z")}}}});
        });
    }
};

// Two calls make four requests, because the refusal is not remembered: the second call starts with
// the full document again.
TEST_F(AssignmentOperations, WithoutIeltsEveryCallTriesTheFullSelectionFirst)
{
    serveWithoutIelts(QStringLiteral("Quorvel_tutorMyAssignment"));
    for (int call = 0; call < 2; ++call) {
        const MyAssignmentDetail detail = qvtest::awaitTask(api->myAssignment(QStringLiteral("a1")));
        EXPECT_FALSE(detail.ielts);
        // Stops the test when the submission is missing, since the following lines look inside it.
        ASSERT_TRUE(detail.submission);
        EXPECT_TRUE(detail.submission->bands.isEmpty());
        EXPECT_FALSE(detail.submission->overallBand);
        EXPECT_FALSE(detail.submission->wordCount);
    }
    ASSERT_EQ(server.requests().size(), 4);
    // The first attempt of each call has an even index, and the smaller document follows it at the
    // odd one.
    for (qsizetype i : {0, 2})
        EXPECT_EQ(sentDocument(i), detailDocument(true));
    for (qsizetype i : {1, 3}) {
        EXPECT_EQ(sentDocument(i), detailDocument(false));
        EXPECT_EQ(sentVariables(i), (QJsonObject{{QStringLiteral("assignmentId"), QStringLiteral("a1")}}));
    }
}

// A hand-in without text sends null, and one without files sends an empty list. Neither key is
// left out of the input.
TEST_F(AssignmentOperations, HandingInSendsTextOrNullAndTheFileIds)
{
    serveWithoutIelts(QStringLiteral("Quorvel_tutorSubmitMyAssignment"));
    // The ids are given as f2, f1 and must be sent in that order, not sorted.
    const MyAssignmentDetail detail = qvtest::awaitTask(api->submitMyAssignment(
        QStringLiteral("a1"), {QStringLiteral("f2"), QStringLiteral("f1")}, std::nullopt));
    EXPECT_EQ(detail.id, QStringLiteral("a1"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), submitDocument(true));
    EXPECT_EQ(sentDocument(1), submitDocument(false));
    const QJsonObject fileOnly{{QStringLiteral("assignmentId"), QStringLiteral("a1")},
        {QStringLiteral("input"),
            QJsonObject{{QStringLiteral("text"), QJsonValue::Null},
                {QStringLiteral("fileIds"), QJsonArray{QStringLiteral("f2"), QStringLiteral("f1")}}}}};
    // Both attempts have to carry the same input; otherwise the fallback would hand in something
    // else than the student chose.
    EXPECT_EQ(sentVariables(0), fileOnly);
    EXPECT_EQ(sentVariables(1), fileOnly);

    // Resets the record of requests, so index 0 below is the first attempt of the new call. The
    // handler stays in place.
    server.clearRequests();
    qvtest::awaitTask(api->submitMyAssignment(QStringLiteral("a1"), {}, QStringLiteral("My answer")));
    EXPECT_EQ(sentVariables(0).value(QStringLiteral("input")).toObject(),
        (QJsonObject{{QStringLiteral("text"), QStringLiteral("My answer")},
            {QStringLiteral("fileIds"), QJsonArray{}}}));
}

// The first two messages also say "does not exist" but name no field, so the client must not take
// them for a missing field and hand in a second time.
TEST_F(AssignmentOperations, OtherFailuresOfAHandInAreNotSentAgain)
{
    const struct
    {
        FixtureServer::Answer answer;
        bool expired;
    } cases[] = {
        {Answer::businessError(QStringLiteral("This task does not exist"), kSubmitRoot), false},
        {Answer::businessError(QStringLiteral("Assignment does not exist"), kSubmitRoot), false},
        {Answer::businessError(QStringLiteral("The due date has passed"), kSubmitRoot), false},
        {expiredAnswer(kNoIelts), true},
    };
    for (const auto &c : cases) {
        // Each case starts from an empty record, so the count below covers this hand-in alone.
        server.clearRequests();
        server.enqueue(c.answer);
        auto submit = api->submitMyAssignment(QStringLiteral("a1"), {QStringLiteral("f1")}, std::nullopt);
        // The expired case carries the IELTS refusal text as well. The expired session takes
        // priority, and the smaller document is not tried.
        if (c.expired)
            failureOf<SessionExpiredException>(std::move(submit));
        else
            failureOf<GraphqlException>(std::move(submit));
        EXPECT_EQ(server.requests().size(), 1);
    }
}

TEST_F(AssignmentOperations, ListIsEmptyOnABackendWithoutAssignments)
{
    const QString document = QStringLiteral("{ Quorvel_tutorMyAssignments { id courseId courseTitle title "
                                            "dueAt maxMarks allowLate allowFiles allowText"
                                            " attachmentCount state late submittedAt marks canSubmit } }");
    const QString missingRoot
        = QStringLiteral("The field `Quorvel_tutorMyAssignments` does not exist on the type `Query`.");
    // The backend does not know the root field. That alone gives an empty list, and it takes one
    // request, as there is no smaller document to try.
    server.enqueue(Answer::graphqlError(missingRoot));
    EXPECT_TRUE(qvtest::awaitTask(api->myAssignments()).isEmpty());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentDocument(0), document);

    // The same message with an expired session must reach the caller as an error. An empty list
    // would look like having no assignments.
    server.enqueue(expiredAnswer(missingRoot));
    failureOf<SessionExpiredException>(api->myAssignments());

    // The state arrives in small letters and is still recognised as Redo.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyAssignments"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("a1")},
            {QStringLiteral("state"), QStringLiteral("redo")}}}));
    const QList<MyAssignment> assignments = qvtest::awaitTask(api->myAssignments());
    ASSERT_EQ(assignments.size(), 1);
    EXPECT_EQ(assignments[0].state, SubmissionState::Redo);

    // A root field that exists but holds null is a broken answer and throws, unlike the missing
    // field above.
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyAssignments"), QJsonValue::Null));
    EXPECT_THROW(qvtest::awaitTask(api->myAssignments()), ModelReadException);
    // An element that is not an object fails the whole list instead of being skipped.
    server.enqueue(
        rootAnswer(QStringLiteral("Quorvel_tutorMyAssignments"), QJsonArray{QStringLiteral("a1")}));
    EXPECT_THROW(qvtest::awaitTask(api->myAssignments()), ModelReadException);
    // Five calls, five requests: none of these outcomes makes the client send the list query
    // again.
    EXPECT_EQ(server.requests().size(), 5);
}

} // namespace
