/*
 * Takes the signed-in student's facade through assignments, videos and lectures, and chats, and
 * checks that the in-process backend answers with records the app's own readers can fill. Each
 * test reads the sample data first, then writes through the same facade and reads again, so later
 * expectations rest on the writes before them and the order of steps matters. Calls that must
 * succeed go through run, and those that must be turned down through refusal, which also insists
 * on a field error. The closing expectFullDocuments looks at what the facade has learned from the
 * operations before it.
 */
#include "api/model_reading.h"
#include "study_api_fixture.h"

#include <algorithm>
#include <set>

using namespace sampletest;

namespace {

using StudentWorkTest = StudyApiFixture;

TEST_F(StudentWorkTest, AnswersEveryAssignmentOperationWithReadableRecords)
{
    const auto api = signedIn();
    const QList<MyAssignment> assignments = run(api->myAssignments());
    // A set drops duplicates, so a size of 5 means five different states occur, however many
    // assignments share one.
    std::set<int> states;
    for (const MyAssignment &assignment : assignments)
        states.insert(int(assignment.state));
    EXPECT_EQ(states.size(), 5);
    EXPECT_TRUE(std::any_of(
        assignments.cbegin(), assignments.cend(), [this](const MyAssignment &a) { return a.dueSoon(now); }));

    const MyAssignmentDetail checked = run(api->myAssignment(QStringLiteral("asg-ielts-task1")));
    // ASSERT rather than EXPECT, because the lines below dereference the optional and a failed
    // EXPECT would carry on into an empty one.
    ASSERT_TRUE(checked.submission.has_value());
    EXPECT_EQ(checked.submission->bands.size(), 4);
    EXPECT_EQ(checked.submission->history.size(), 1);
    ASSERT_TRUE(checked.ielts.has_value());
    EXPECT_EQ(checked.state, SubmissionState::Checked);

    // A redo is handed in again; a missing one cannot be.
    const MyAssignmentDetail redone = run(api->submitMyAssignment(
        QStringLiteral("asg-math-word"), {}, QStringLiteral("1. A pen costs twice a pencil...")));
    EXPECT_EQ(redone.state, SubmissionState::Submitted);
    EXPECT_EQ(redone.submission->history.size(), 1);
    EXPECT_FALSE(refusal(
        api->submitMyAssignment(QStringLiteral("asg-bio-diagram"), {QStringLiteral("f1")}, std::nullopt))
                     .isEmpty());
    // No file ids and a text of two spaces: the hand-in has no content. If the backend accepted
    // it, refusal would record a failure and return an empty string, so both checks would fail.
    EXPECT_FALSE(refusal(api->submitMyAssignment(QStringLiteral("asg-phy-graphs"), {}, QStringLiteral("  ")))
                     .isEmpty());
    // Kept after the operations, since it reads flags of this facade; a document that shrank in a
    // later call would go unnoticed.
    expectFullDocuments(*api);
}

TEST_F(StudentWorkTest, AnswersEveryStudentVideoOperationWithReadableRecords)
{
    const auto api = signedIn();
    const std::optional<QList<MyVideoRequest>> requests = run(api->myVideoRequests());
    ASSERT_TRUE(requests.has_value());
    // The exact size is asserted before positions 0 and 4 are read, as at() must not be given an
    // index past the end.
    ASSERT_EQ(requests->size(), 5);
    EXPECT_TRUE(requests->at(0).canSend && !requests->at(0).mine.has_value());
    // A request without a deadline reads as the epoch and stays open.
    EXPECT_FALSE(isGivenMoment(requests->at(4).deadline));
    EXPECT_TRUE(requests->at(4).open && requests->at(4).canSend);
    const MyVideoRequest approved = run(api->myVideoRequest(QStringLiteral("vr-newton-third")));
    ASSERT_TRUE(approved.mine.has_value());
    EXPECT_EQ(approved.mine->review, StudentVideoReview::Approved);
    EXPECT_FALSE(approved.canSend);
    // The video is watched before its consent is withdrawn, while it still stands as approved.
    // Both calls take the id from the record just read, so they act on the same video.
    EXPECT_TRUE(run(api->watchMyVideo(approved.mine->id)).videoUrl.has_value());
    EXPECT_TRUE(run(api->withdrawVideoConsent(approved.mine->id)).consentWithdrawn);
    EXPECT_FALSE(refusal(api->watchMyVideo(QStringLiteral("sv-asha-jee"))).isEmpty());
    run(api->withdrawMyVideo(QStringLiteral("sv-asha-vt")));
    // A withdrawn video stays attached to its request: mine is still filled and its state says
    // Deleted, so a reader must look at the state and not just at whether mine is present.
    EXPECT_EQ(
        run(api->myVideoRequest(QStringLiteral("vr-vt-graph"))).mine->state, StudentVideoState::Deleted);

    const std::optional<MyLectures> lectures = run(api->myLectures());
    ASSERT_TRUE(lectures.has_value());
    EXPECT_TRUE(lectures->lecturesOn && lectures->canRequest);
    const MyLectureRequest asked = run(api->requestLecture(QStringLiteral("course-jee-physics"),
        QStringLiteral("I can explain it with a ladder"), QStringLiteral("Friction on a ladder")));
    EXPECT_EQ(asked.status, LectureStatus::Pending);
    // canRequest goes from true to false while the request is pending and back to true once it is
    // cancelled. It is fetched again each time because lectures is a copy from before the request.
    EXPECT_FALSE(run(api->myLectures())->canRequest);
    run(api->cancelLectureRequest(asked.id));
    EXPECT_TRUE(run(api->myLectures())->canRequest);
    expectFullDocuments(*api);
}

TEST_F(StudentWorkTest, AnswersEveryChatListOperationWithReadableRecords)
{
    const auto api = signedIn();
    const MyChatSettings settings = run(api->myChatSettings());
    EXPECT_TRUE(settings.available);
    EXPECT_FALSE(settings.rulesAccepted);
    run(api->acceptChatRules());
    EXPECT_TRUE(run(api->myChatSettings()).rulesAccepted);

    const QList<ChatSummary> chats = run(api->myChats());
    EXPECT_EQ(chats.size(), 9);
    EXPECT_TRUE(std::any_of(chats.cbegin(), chats.cend(),
        [](const ChatSummary &chat) { return chat.incomingRequest(QStringLiteral("stu-asha")); }));
    EXPECT_TRUE(
        std::any_of(chats.cbegin(), chats.cend(), [](const ChatSummary &chat) { return chat.canLeave(); }));

    const ChatPage newest = run(api->myChatMessages(QStringLiteral("chat-batch-morning")));
    EXPECT_EQ(newest.messages.size(), 50);
    EXPECT_TRUE(newest.hasMore);
    // The first call names no moment and gets the newest 50 messages; this one passes the time of
    // the first message in that page to get what lies before it. The two pages must add up to 63,
    // so the older one holds 13, and a boundary message repeated or lost would change the sum.
    const ChatPage older
        = run(api->myChatMessages(QStringLiteral("chat-batch-morning"), newest.messages.first().at));
    EXPECT_FALSE(older.hasMore);
    EXPECT_EQ(older.messages.size() + newest.messages.size(), 63);
    EXPECT_FALSE(run(api->myChatMembers(QStringLiteral("chat-batch-morning"))).isEmpty());
    EXPECT_EQ(run(api->myChatFiles(QStringLiteral("chat-batch-morning"))).size(), 1);
    run(api->readMyChat(QStringLiteral("chat-batch-morning")));
    const ChatSummary doubts = run(api->openMyDoubts());
    EXPECT_EQ(doubts.id, QStringLiteral("chat-doubts-asha"));
    const QList<ChatPerson> found = run(api->findChatStudents(QStringLiteral("ri")));
    // The search must leave out the student who is searching and stu-kabir, whose request is
    // refused further down. none_of also holds for an empty list, which is why the list is checked
    // for being non-empty as well.
    EXPECT_TRUE(std::none_of(found.cbegin(), found.cend(), [](const ChatPerson &person) {
        return person.studentId == QLatin1String("stu-asha")
            || person.studentId == QLatin1String("stu-kabir");
    }));
    EXPECT_FALSE(found.isEmpty());

    // Requests: answering one opens the chat; asking twice, or a blocked
    // classmate, is refused.
    EXPECT_EQ(
        run(api->answerChatRequest(QStringLiteral("chat-arjun-request"), true)).status, ChatStatus::Open);
    const ChatSummary asked
        = run(api->requestChat(QStringLiteral("stu-tara"), QStringLiteral("Revise friction together?")));
    EXPECT_EQ(asked.status, ChatStatus::Requested);
    // The request is incoming for the classmate who was asked, not for the student who sent it,
    // although both see the same Requested status.
    EXPECT_FALSE(asked.incomingRequest(QStringLiteral("stu-asha")));
    EXPECT_FALSE(refusal(api->requestChat(QStringLiteral("stu-tara"), QStringLiteral("Again"))).isEmpty());
    EXPECT_FALSE(refusal(api->requestChat(QStringLiteral("stu-kabir"), QStringLiteral("Hi"))).isEmpty());
    // Nine chats at the start plus the one requested from stu-tara make ten. Accepting a request
    // changes a chat's status without adding one, and the two refused requests must leave nothing
    // behind.
    EXPECT_EQ(run(api->myChats()).size(), 10);
    expectFullDocuments(*api);

    // Another student needs a facade of their own. The temporary one lives to the end of the full
    // expression, and run waits for the answer within it.
    const MyChatSettings paused = run(signedIn(QStringLiteral("+919812345678"))->myChatSettings());
    EXPECT_FALSE(paused.available);
    EXPECT_TRUE(paused.unavailableReason.has_value());
}

} // namespace
