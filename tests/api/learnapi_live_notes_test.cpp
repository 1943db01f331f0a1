// Live classes, lesson downloads, notes, comments, reactions, ratings and
// teacher feedback against the fixture server.
#include "study_api_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The selection that the list, add and update documents of notes share. It is spliced in as "{ " +
// kNote + " } }" and compared character by character, so it has no space at either end, and a
// reordered field fails the tests.
const QString kNote = u"id materialId materialTitle number atSeconds title body"_s;
// Shared by the list, post, reply and edit documents of comments; delete, read and report answer
// with a plain value and take no selection. Adjacent literals are joined without a separator, so
// each continuation starts with its own space.
const QString kComment
    = u"id courseId courseTitle materialId materialTitle materialKind studentId studentName"
      u" atSeconds body at editedAt lastAt hidden unread mine youtube"
      u" replies { id author authorName body at editedAt mine }"_s;
// The three lesson rating operations, read, rate and decline, ask for this same selection and
// answer with a whole rating.
const QString kRating = u"materialId source enabled eligible declined stars tags comment ratedAt tagOptions"
                        u" promptPercent watchedPercent average count courseAverage"_s;
// The form tried first by each myLiveClasses call. It asks for courseTitles, liveGroupId and
// onAirAt on top of the short form, and a backend that lacks courseTitles rejects the document as
// a whole.
const QString kFullLive
    = u"{ Quorvel_tutorMyLiveClasses { materialId courseId courseTitle title stage startsAt"
      u" minutes courseTitles liveGroupId onAirAt } }"_s;
// The retry form, which ends after minutes. Answers to it carry no courseTitles, so the model has
// to manage with courseTitle.
const QString kShortLive
    = u"{ Quorvel_tutorMyLiveClasses { materialId courseId courseTitle title stage startsAt"
      u" minutes } }"_s;

// One expected request, matched by its position in the list. Variables are compared as whole JSON
// objects, so a key sent as null and a key left out count as different.
struct Sent
{
    QString document;
    QJsonObject variables;
};

class LearnOperations : public StudyApiTest
{
protected:
    // Compares the requests recorded since the last clearRequests with the expected list, in
    // order. The size is asserted first because the loop indexes the recorded requests by the
    // expected list's positions. A failed ASSERT leaves this helper only; the calling test goes
    // on. The streamed index tells which request differed.
    void expectSent(const QList<Sent> &expected)
    {
        ASSERT_EQ(server.requests().size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(sentDocument(i), expected[i].document) << i;
            EXPECT_EQ(sentVariables(i), expected[i].variables) << i;
        }
    }
};

// The fallback is not remembered: the same facade tries the full list again on its second call.
// Two calls therefore cost four requests, and the expected order is full, short, full, short.
TEST_F(LearnOperations, LiveClassesFallBackToTheShortListOnEveryCall)
{
    const QString root = u"Quorvel_tutorMyLiveClasses"_s;
    // Shaped like an answer to the short form, with courseTitle but no courseTitles.
    const QJsonArray classes{QJsonObject{{u"materialId"_s, u"m1"_s}, {u"courseTitle"_s, u"JEE"_s}}};
    for (int call = 0; call < 2; ++call) {
        // Queued answers are used up in order, so each round queues a pair: the rejection for the
        // full document, then the list for the short one.
        server.enqueue(Answer::graphqlError(missing("courseTitles", "LiveClass")));
        server.enqueue(rootAnswer(root, classes));
    }
    for (int call = 0; call < 2; ++call) {
        const QList<MyLiveClass> live = qvtest::awaitTask(api->myLiveClasses());
        ASSERT_EQ(live.size(), 1);
        EXPECT_TRUE(live[0].courseTitles.isEmpty());
        // With courseTitles empty, courses() falls back to the single courseTitle, here "JEE".
        EXPECT_EQ(live[0].courses(), u"JEE"_s);
    }
    // The empty braces expect an empty variables object, since neither document declares a
    // variable.
    expectSent({{kFullLive, {}}, {kShortLive, {}}, {kFullLive, {}}, {kShortLive, {}}});

    // A number among the course titles breaks the whole list; a business
    // error is passed on unretried.
    server.clearRequests();
    // The first title is a good string and the second is the number 5. The reader does not skip
    // the bad entry or keep the rest, and a failed read is no reason to try the short form.
    server.enqueue(rootAnswer(root,
        QJsonArray{QJsonObject{{u"materialId"_s, u"m1"_s}, {u"courseTitles"_s, QJsonArray{u"JEE"_s, 5}}}}));
    // The message names no missing field, so the facade does not take it for an older backend and
    // the short form stays unsent.
    server.enqueue(Answer::graphqlError(u"Live classes are paused"_s));
    failureOf<ModelReadException>(api->myLiveClasses());
    failureOf<GraphqlException>(api->myLiveClasses());
    // One request for each of the two failing calls; a fallback in either would raise the count to
    // 3 or more.
    EXPECT_EQ(server.requests().size(), 2);
}

// Answers, calls and expected requests form three lists in the same order. A call added in the
// middle needs its entry at the same place in all three, or every later answer goes to the wrong
// operation.
TEST_F(LearnOperations, JoiningBeatingAndDownloading)
{
    // The join answer holds nothing but materialId, so the checks on minutes and waiting() below
    // exercise what the model assumes for absent fields.
    server.enqueue(rootAnswer(u"Quorvel_tutorJoinLiveClass"_s, QJsonObject{{u"materialId"_s, u"m1"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorJoinLiveClass"_s, QJsonObject{{u"materialId"_s, u"m1"_s}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorLiveHeartbeat"_s, true));
    // A null heartbeat is read as false and does not fail, while the string "yes" at the end of
    // this test does.
    server.enqueue(rootAnswer(u"Quorvel_tutorLiveHeartbeat"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorVideoDownloadOptions"_s,
        QJsonObject{{u"materialId"_s, u"m1"_s},
            {u"options"_s, QJsonArray{QJsonObject{{u"rendition"_s, u"720p"_s}, {u"bytes"_s, 1000}}}}}));
    // Leaves out bytes, segmentCount, durationSeconds and the other descriptive fields, and the
    // download is still read. The failing answer further down differs from this one by the missing
    // key alone.
    server.enqueue(rootAnswer(u"Quorvel_tutorDownloadVideo"_s,
        QJsonObject{{u"materialId"_s, u"m1"_s}, {u"rendition"_s, u"720p"_s}, {u"playlist"_s, u"#EXTM3U"_s},
            {u"keyUri"_s, u"key://1"_s}, {u"key"_s, u"a2V5"_s}}));

    const LiveJoin join = qvtest::awaitTask(api->joinLive(u"m1"_s, u"dev-1"_s));
    // The answer had no minutes, so 60 is the default of the model.
    EXPECT_EQ(join.minutes, 60);
    EXPECT_TRUE(join.waiting());
    // Without a device id the variable is still sent, as an explicit null; the second expected
    // join request checks that.
    qvtest::awaitTask(api->joinLive(u"m1"_s));
    EXPECT_TRUE(qvtest::awaitTask(api->liveHeartbeat(u"m1"_s, u"v-1"_s)));
    EXPECT_FALSE(qvtest::awaitTask(api->liveHeartbeat(u"m1"_s, u"v-1"_s)));
    EXPECT_EQ(qvtest::awaitTask(api->videoDownloadOptions(u"m1"_s)).options.size(), 1);
    EXPECT_EQ(qvtest::awaitTask(api->downloadVideo(u"m1"_s, u"720p"_s)).key, u"a2V5"_s);

    // The trailing underscore keeps this document apart from the LiveJoin result named join above.
    const QString join_ = u"mutation ($materialId: String!, $deviceId: String) {"
                          u" Quorvel_tutorJoinLiveClass(materialId: $materialId, deviceId: $deviceId) {"
                          u" materialId courseId title stage startsAt minutes onAirAt playbackUrl audioUrl"
                          u" watermark expiresAt sessionId } }"_s;
    const QString beat = u"mutation ($materialId: String!, $sessionId: String!) {"
                         u" Quorvel_tutorLiveHeartbeat(materialId: $materialId, sessionId: $sessionId) }"_s;
    // Both heartbeats send the same variables, so one object serves for two expected requests.
    const QJsonObject beating{{u"materialId"_s, u"m1"_s}, {u"sessionId"_s, u"v-1"_s}};
    // Six requests for six calls: none of these operations retried or sent anything extra.
    expectSent({
        {join_, {{u"materialId"_s, u"m1"_s}, {u"deviceId"_s, u"dev-1"_s}}},
        {join_, {{u"materialId"_s, u"m1"_s}, {u"deviceId"_s, QJsonValue::Null}}},
        {beat, beating},
        {beat, beating},
        {u"query ($materialId: String!) { Quorvel_tutorVideoDownloadOptions(materialId: $materialId) {"
         u" materialId title durationSeconds options { rendition bytes } } }"_s,
            {{u"materialId"_s, u"m1"_s}}},
        {u"mutation ($materialId: String!, $rendition: String!) {"
         u" Quorvel_tutorDownloadVideo(materialId: $materialId, rendition: $rendition) { materialId courseId"
         u" title rendition playlist keyUri key bytes segmentCount durationSeconds posterUrl watermark } }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"rendition"_s, u"720p"_s}}},
    });

    // A heartbeat that is no flag, and a download without its key, fail.
    server.enqueue(rootAnswer(u"Quorvel_tutorLiveHeartbeat"_s, u"yes"_s));
    // The same playlist and keyUri as in the good answer but no key, which proves that the key is
    // required on its own and that keyUri does not stand in for it.
    server.enqueue(rootAnswer(u"Quorvel_tutorDownloadVideo"_s,
        QJsonObject{{u"materialId"_s, u"m1"_s}, {u"rendition"_s, u"720p"_s}, {u"playlist"_s, u"#EXTM3U"_s},
            {u"keyUri"_s, u"key://1"_s}}));
    failureOf<ModelReadException>(api->liveHeartbeat(u"m1"_s, u"v-1"_s));
    failureOf<ModelReadException>(api->downloadVideo(u"m1"_s, u"720p"_s));
}

// Fifteen answers are queued, fifteen calls made and fifteen requests expected, all in the same
// order. Most answers reuse one small note or comment, since this test is mainly about the
// documents and variables sent.
TEST_F(LearnOperations, NotesCommentsAndReactions)
{
    // An id alone is enough for a note to be read; the same holds for the comment below. Other
    // fields of the selections may be absent.
    const QJsonObject note{{u"id"_s, u"n1"_s}};
    const QJsonObject comment{{u"id"_s, u"c1"_s}};
    server.enqueue(rootAnswer(u"Quorvel_tutorMyNotes"_s, QJsonArray{note}));
    server.enqueue(rootAnswer(u"Quorvel_tutorAddNote"_s, note));
    server.enqueue(rootAnswer(u"Quorvel_tutorUpdateNote"_s, note));
    server.enqueue(rootAnswer(u"Quorvel_tutorDeleteNote"_s, true));
    // The answer to a removed reaction: reaction is null inside an object, and the operation
    // accepts it.
    server.enqueue(rootAnswer(u"Quorvel_tutorReact"_s, QJsonObject{{u"reaction"_s, QJsonValue::Null}}));
    server.enqueue(rootAnswer(u"Quorvel_tutorLessonComments"_s, QJsonArray{comment}));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyComments"_s, QJsonArray{}));
    server.enqueue(rootAnswer(u"Quorvel_tutorPostComment"_s, comment));
    server.enqueue(rootAnswer(u"Quorvel_tutorPostComment"_s, comment));
    server.enqueue(rootAnswer(u"Quorvel_tutorReplyToMyComment"_s, comment));
    server.enqueue(rootAnswer(u"Quorvel_tutorEditComment"_s, comment));
    server.enqueue(rootAnswer(u"Quorvel_tutorDeleteComment"_s, true));
    // Two answers for two readComments calls. The null is read as a count of 0, the number 4 as 4.
    server.enqueue(rootAnswer(u"Quorvel_tutorReadComments"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorReadComments"_s, 4));
    server.enqueue(rootAnswer(u"Quorvel_tutorReportComment"_s, true));

    EXPECT_EQ(qvtest::awaitTask(api->myNotes(u"c1"_s)).size(), 1);
    // The absent body must reach the input as an explicit null, not as a missing key; the update
    // after it sends all three input fields with values.
    qvtest::awaitTask(api->addNote(u"m1"_s, 75, u"Lens formula"_s, std::nullopt));
    qvtest::awaitTask(api->updateNote(u"n1"_s, 80, u"Lens"_s, u"1/f = 1/v - 1/u"_s));
    qvtest::awaitTask(api->deleteNote(u"n1"_s));
    // No reaction is passed as nullopt and sent as null in the nullable $reaction variable.
    qvtest::awaitTask(api->react(u"m1"_s, std::nullopt));
    EXPECT_EQ(qvtest::awaitTask(api->lessonComments(u"m1"_s)).size(), 1);
    // Called without an argument, it sends unreadOnly as false, because the document declares that
    // variable as non-null.
    qvtest::awaitTask(api->myComments());
    // The two posts differ in time and in the last argument. Without a time atSeconds is sent as
    // null, and without the flag onYoutube is left out of the input altogether; the second post
    // sends 42 and true.
    qvtest::awaitTask(api->postComment(u"m1"_s, std::nullopt, u"Why?"_s));
    qvtest::awaitTask(api->postComment(u"m1"_s, 42, u"Here"_s, true));
    qvtest::awaitTask(api->replyToMyComment(u"c1"_s, u"Thanks"_s));
    qvtest::awaitTask(api->editComment(u"c1"_s, u"Why not?"_s));
    // With a second id the request names reply r2 of comment c1. The edit before it names no reply
    // and sends replyId as null.
    qvtest::awaitTask(api->deleteComment(u"c1"_s, u"r2"_s));
    // No material id goes out as null, the call after it as "m1"; both use the same document.
    EXPECT_EQ(qvtest::awaitTask(api->readComments()), 0);
    EXPECT_EQ(qvtest::awaitTask(api->readComments(u"m1"_s)), 4);
    qvtest::awaitTask(api->reportComment(u"LESSON"_s, u"c1"_s, u"Abuse"_s));

    // Builds head + " { " + call + " { " + kComment + " } }". The head is the operation with its
    // variable declarations, the call the root field with its arguments, and the two closing
    // braces end the selection and the operation.
    const auto withComment = [](const QString &head, const QString &call) {
        return head + u" { "_s + call + u" { "_s + kComment + u" } }"_s;
    };
    const QString post = withComment(u"mutation ($materialId: String!, $input: CommentInput!)"_s,
        u"Quorvel_tutorPostComment(materialId: $materialId, input: $input)"_s);
    const QString read
        = u"mutation ($materialId: String) { Quorvel_tutorReadComments(materialId: $materialId) }"_s;
    // Optional arguments that were not given, such as replyId in the edit and the report, are
    // expected as explicit nulls. onYoutube is the exception and is absent from the first post.
    expectSent({
        {u"query ($courseId: String!) { Quorvel_tutorMyNotes(courseId: $courseId) { "_s + kNote + u" } }"_s,
            {{u"courseId"_s, u"c1"_s}}},
        {u"mutation ($materialId: String!, $input: NoteInput!) {"
         u" Quorvel_tutorAddNote(materialId: $materialId, input: $input) { "_s
                + kNote + u" } }"_s,
            {{u"materialId"_s, u"m1"_s},
                {u"input"_s,
                    QJsonObject{{u"atSeconds"_s, 75}, {u"title"_s, u"Lens formula"_s},
                        {u"body"_s, QJsonValue::Null}}}}},
        {u"mutation ($noteId: String!, $input: NoteInput!) {"
         u" Quorvel_tutorUpdateNote(noteId: $noteId, input: $input) { "_s
                + kNote + u" } }"_s,
            {{u"noteId"_s, u"n1"_s},
                {u"input"_s,
                    QJsonObject{
                        {u"atSeconds"_s, 80}, {u"title"_s, u"Lens"_s}, {u"body"_s, u"1/f = 1/v - 1/u"_s}}}}},
        {u"mutation ($noteId: String!) { Quorvel_tutorDeleteNote(noteId: $noteId) }"_s,
            {{u"noteId"_s, u"n1"_s}}},
        {u"mutation ($materialId: String!, $reaction: Reaction) {"
         u" Quorvel_tutorReact(materialId: $materialId, reaction: $reaction) { reaction } }"_s,
            {{u"materialId"_s, u"m1"_s}, {u"reaction"_s, QJsonValue::Null}}},
        {withComment(
             u"query ($materialId: String!)"_s, u"Quorvel_tutorLessonComments(materialId: $materialId)"_s),
            {{u"materialId"_s, u"m1"_s}}},
        {withComment(
             u"query ($unreadOnly: Boolean!)"_s, u"Quorvel_tutorMyComments(unreadOnly: $unreadOnly)"_s),
            {{u"unreadOnly"_s, false}}},
        {post,
            {{u"materialId"_s, u"m1"_s},
                {u"input"_s, QJsonObject{{u"body"_s, u"Why?"_s}, {u"atSeconds"_s, QJsonValue::Null}}}}},
        {post,
            {{u"materialId"_s, u"m1"_s},
                {u"input"_s,
                    QJsonObject{{u"body"_s, u"Here"_s}, {u"atSeconds"_s, 42}, {u"onYoutube"_s, true}}}}},
        {withComment(u"mutation ($commentId: String!, $body: String!)"_s,
             u"Quorvel_tutorReplyToMyComment(commentId: $commentId, body: $body)"_s),
            {{u"commentId"_s, u"c1"_s}, {u"body"_s, u"Thanks"_s}}},
        {withComment(u"mutation ($commentId: String!, $body: String!, $replyId: String)"_s,
             u"Quorvel_tutorEditComment(commentId: $commentId, body: $body, replyId: $replyId)"_s),
            {{u"commentId"_s, u"c1"_s}, {u"body"_s, u"Why not?"_s}, {u"replyId"_s, QJsonValue::Null}}},
        {u"mutation ($commentId: String!, $replyId: String) {"
         u" Quorvel_tutorDeleteComment(commentId: $commentId, replyId: $replyId) }"_s,
            {{u"commentId"_s, u"c1"_s}, {u"replyId"_s, u"r2"_s}}},
        {read, {{u"materialId"_s, QJsonValue::Null}}},
        {read, {{u"materialId"_s, u"m1"_s}}},
        {u"mutation ($kind: CommentReportKind!, $commentId: String!, $replyId: String, $reason: String!) {"
         u" Quorvel_tutorReportComment(kind: $kind, commentId: $commentId, replyId: $replyId,"
         u" reason: $reason) }"_s,
            {{u"kind"_s, u"LESSON"_s}, {u"commentId"_s, u"c1"_s}, {u"replyId"_s, QJsonValue::Null},
                {u"reason"_s, u"Abuse"_s}}},
    });

    // A count that is no number, and a list item that is no object, fail.
    server.enqueue(rootAnswer(u"Quorvel_tutorReadComments"_s, u"4"_s));
    // The first item is the comment that was read without trouble above, so the failure comes from
    // the 5: one bad item fails the list instead of being dropped.
    server.enqueue(rootAnswer(u"Quorvel_tutorLessonComments"_s, QJsonArray{comment, 5}));
    // The string "4" is not converted to a number, although null was accepted as 0 earlier.
    failureOf<ModelReadException>(api->readComments());
    failureOf<ModelReadException>(api->lessonComments(u"m1"_s));
}

// Covers how blank comments, missing criteria and empty tags are turned into variables. Answers,
// calls and expected requests are again matched by position, eight of each.
TEST_F(LearnOperations, RatingsAndTeacherFeedback)
{
    const QJsonObject rating{{u"materialId"_s, u"m1"_s}, {u"stars"_s, 4}};
    // Course, teacher and round are the three values that submit and skip send back, so the due is
    // built with these and nothing else. They must agree with the object who below.
    const FeedbackDue due = FeedbackDue::fromJson(
        QJsonObject{{u"courseId"_s, u"c1"_s}, {u"teacherId"_s, u"t1"_s}, {u"round"_s, u"2026-03"_s}});
    server.enqueue(rootAnswer(u"Quorvel_tutorMyLessonRating"_s, rating));
    server.enqueue(rootAnswer(u"Quorvel_tutorRateLesson"_s, rating));
    server.enqueue(rootAnswer(u"Quorvel_tutorRateLesson"_s, rating));
    server.enqueue(rootAnswer(u"Quorvel_tutorDeclineLessonRating"_s, rating));
    // A null list of due feedback is read as nothing due, so the call gives an empty list.
    server.enqueue(rootAnswer(u"Quorvel_tutorMyFeedbackDue"_s, QJsonValue::Null));
    server.enqueue(rootAnswer(u"Quorvel_tutorSubmitTeacherFeedback"_s, true));
    server.enqueue(rootAnswer(u"Quorvel_tutorSubmitTeacherFeedback"_s, true));
    server.enqueue(rootAnswer(u"Quorvel_tutorSkipTeacherFeedback"_s, true));

    EXPECT_EQ(qvtest::awaitTask(api->myLessonRating(u"m1"_s))->stars, 4);
    // A comment of three spaces is blank after trimming and is sent as null, not as an empty
    // string.
    qvtest::awaitTask(api->rateLesson(u"m1"_s, 4, {u"Clear"_s, u"Paced"_s}, u"   "_s));
    // The comment is trimmed at both ends, so "  Great class \n" is sent as "Great class". No tags
    // are sent as an empty array, not as null.
    qvtest::awaitTask(api->rateLesson(u"m1"_s, 5, {}, u"  Great class \n"_s));
    qvtest::awaitTask(api->declineLessonRating(u"m1"_s));
    EXPECT_TRUE(qvtest::awaitTask(api->myFeedbackDue()).isEmpty());
    // Only OVERALL is rated, so clear, doubts and punctual are sent as null, and so is the blank
    // comment.
    qvtest::awaitTask(api->submitTeacherFeedback(due, u" "_s, {{u"OVERALL"_s, 4}}));
    // The four ratings have different values, 5, 4, 3 and 2, so that two swapped criteria would
    // show in the variables. The upper-case keys become lower-case input fields.
    qvtest::awaitTask(api->submitTeacherFeedback(
        due, u" Patient "_s, {{u"OVERALL"_s, 5}, {u"CLEAR"_s, 4}, {u"DOUBTS"_s, 3}, {u"PUNCTUAL"_s, 2}}));
    qvtest::awaitTask(api->skipTeacherFeedback(due));

    const auto withRating = [](const QString &head, const QString &call) {
        return head + u" { "_s + call + u" { "_s + kRating + u" } }"_s;
    };
    const QString rate = withRating(u"mutation ($materialId: String!, $input: LessonRatingInput!)"_s,
        u"Quorvel_tutorRateLesson(materialId: $materialId, input: $input)"_s);
    const QString submit = u"mutation ($input: TeacherFeedbackInput!) {"
                           u" Quorvel_tutorSubmitTeacherFeedback(input: $input) }"_s;
    const QJsonObject who{{u"courseId"_s, u"c1"_s}, {u"teacherId"_s, u"t1"_s}, {u"round"_s, u"2026-03"_s}};
    // Copies who and adds the five remaining input fields, so a call cannot change the base object
    // for the next one. For example, feedback(4, null, null, null, null) gives an input with eight
    // keys, four of them null.
    const auto feedback = [&who](QJsonValue overall, QJsonValue clear, QJsonValue doubts, QJsonValue punctual,
                              QJsonValue comment) {
        QJsonObject input = who;
        input.insert(u"overall"_s, overall);
        input.insert(u"clear"_s, clear);
        input.insert(u"doubts"_s, doubts);
        input.insert(u"punctual"_s, punctual);
        input.insert(u"comment"_s, comment);
        return QJsonObject{{u"input"_s, input}};
    };
    const QJsonValue null(QJsonValue::Null);
    // Submit nests its values under input, while skip sends course, teacher and round as three
    // separate variables, which is why who can be used there unchanged.
    expectSent({
        {withRating(
             u"query ($materialId: String!)"_s, u"Quorvel_tutorMyLessonRating(materialId: $materialId)"_s),
            {{u"materialId"_s, u"m1"_s}}},
        {rate,
            {{u"materialId"_s, u"m1"_s},
                {u"input"_s,
                    QJsonObject{{u"stars"_s, 4}, {u"tags"_s, QJsonArray{u"Clear"_s, u"Paced"_s}},
                        {u"comment"_s, null}}}}},
        {rate,
            {{u"materialId"_s, u"m1"_s},
                {u"input"_s,
                    QJsonObject{
                        {u"stars"_s, 5}, {u"tags"_s, QJsonArray{}}, {u"comment"_s, u"Great class"_s}}}}},
        {withRating(u"mutation ($materialId: String!)"_s,
             u"Quorvel_tutorDeclineLessonRating(materialId: $materialId)"_s),
            {{u"materialId"_s, u"m1"_s}}},
        {u"{ Quorvel_tutorMyFeedbackDue { courseId courseTitle teacherId teacherName round criteria } }"_s,
            {}},
        {submit, feedback(4, null, null, null, null)},
        {submit, feedback(5, 4, 3, 2, u"Patient"_s)},
        {u"mutation ($courseId: String!, $teacherId: String!, $round: String!) {"
         u" Quorvel_tutorSkipTeacherFeedback(courseId: $courseId, teacherId: $teacherId, round: $round) }"_s,
            who},
    });
}

// A root field missing from Query means that the backend lacks the whole feature. There is no
// shorter form to try, so the result is empty after one request.
TEST_F(LearnOperations, RatingsAndFeedbackAreEmptyOnABackendWithout)
{
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyLessonRating", "Query")));
    server.enqueue(Answer::graphqlError(missing("Quorvel_tutorMyFeedbackDue", "Query")));
    // nullopt stands for a backend without ratings; the feedback list has no such state and is
    // simply empty.
    EXPECT_EQ(qvtest::awaitTask(api->myLessonRating(u"m1"_s)), std::nullopt);
    EXPECT_TRUE(qvtest::awaitTask(api->myFeedbackDue()).isEmpty());
    EXPECT_EQ(server.requests().size(), 2);

    // An ended session, a business error and a broken answer pass through.
    server.enqueue(Answer::graphqlError(
        missing("Quorvel_tutorMyLessonRating", "Query"), {{u"code"_s, u"AUTH_NOT_AUTHENTICATED"_s}}));
    // This message also says that something does not exist, yet it must reach the caller instead
    // of being read as a missing field.
    server.enqueue(Answer::businessError(u"The material does not exist"_s, u"Quorvel_tutorMyLessonRating"_s));
    server.enqueue(rootAnswer(u"Quorvel_tutorMyFeedbackDue"_s, QJsonArray{5}));
    // The error text is the same as in the first answer of this test. The AUTH_NOT_AUTHENTICATED
    // code decides, so an ended session is not mistaken for an older backend and hidden behind an
    // empty rating.
    failureOf<SessionExpiredException>(api->myLessonRating(u"m1"_s));
    failureOf<GraphqlException>(api->myLessonRating(u"m1"_s));
    failureOf<ModelReadException>(api->myFeedbackDue());
    // The requests were not cleared, so the count is the 2 from above plus one for each of the
    // three failures.
    EXPECT_EQ(server.requests().size(), 5);
}

} // namespace
