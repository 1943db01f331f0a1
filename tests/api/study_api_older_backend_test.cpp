// How the facade tells an older backend from a business refusal: only a
// request error (no "data" in the answer) with the schema wording counts,
// whatever it names; a field error never does, whatever its words.
#include "study_api_fixture.h"

using namespace qv;

namespace {

using Stage = GraphqlException::Stage;

// Plain coroutines, not capturing coroutine lambdas: g++ 12 frees the frames
// of those twice when the awaited operation throws.

enum class EmptyResult {
    Streak,
    Exams,
    Timetable,
    TodayPlan,
    IeltsProgress,
    Certificates,
    Devices,
    CheckoutTerms,
    RefreshLogin,
    Rewards,
    Coupons,
};

// Whether the operation gave its empty result.
QCoro::Task<bool> emptyResultOf(std::shared_ptr<StudyApi> api, EmptyResult operation)
{
    // Two kinds of empty are folded into one bool: operations that can return nothing are tested
    // with `!`, and those that return a container with isEmpty(). An exception from the awaited
    // call passes through to the caller, which is how the business error checks see it.
    switch (operation) {
    case EmptyResult::Streak:
        co_return !(co_await api->myStreak());
    case EmptyResult::Exams:
        co_return !(co_await api->myExams());
    case EmptyResult::Timetable:
        // The id only fills the parameter; the reply comes from the server's queue.
        co_return !(co_await api->myTimetable(QStringLiteral("c1")));
    case EmptyResult::TodayPlan:
        co_return (co_await api->myTodayPlan()).isEmpty();
    case EmptyResult::IeltsProgress:
        co_return !(co_await api->myIeltsProgress());
    case EmptyResult::Certificates:
        co_return !(co_await api->myCertificates());
    case EmptyResult::Devices:
        co_return !(co_await api->myDevices());
    case EmptyResult::CheckoutTerms:
        co_return !(co_await api->checkoutTerms());
    case EmptyResult::RefreshLogin:
        co_return !(co_await api->refreshLogin(std::nullopt));
    case EmptyResult::Rewards:
        co_return (co_await api->myRewards()).isEmpty();
    case EmptyResult::Coupons:
        co_return (co_await api->myCoupons()).isEmpty();
    }
    // Reached only by a value outside the enum. Leaving a value-returning coroutine without
    // co_return would be undefined behaviour.
    co_return false;
}

// Operations that send a full document first and, when the server refuses part of it as unknown,
// send a smaller one within the same call.
enum class Retry {
    AssignmentTask,
    HandInSpeaking,
    LiveClasses,
    OpenMaterialBody,
    SignInDevice,
    ChallengeRound,
    ChallengeNextStep,
    ChatExtras,
    ChatAvailability,
    ConsentKind,
    AttemptListening,
};

// Results are dropped, because the test drives each operation into an error. If one succeeded,
// failureOf would report that it did not fail.
QCoro::Task<void> runRetry(std::shared_ptr<StudyApi> api, Retry operation)
{
    switch (operation) {
    case Retry::AssignmentTask:
        co_await api->myAssignment(QStringLiteral("a1"));
        break;
    case Retry::HandInSpeaking: {
        const QStringList files{QStringLiteral("f1")};
        co_await api->submitMyAssignment(QStringLiteral("a1"), files, std::nullopt);
        break;
    }
    case Retry::LiveClasses:
        co_await api->myLiveClasses();
        break;
    case Retry::OpenMaterialBody:
        co_await api->openMaterial(QStringLiteral("m1"));
        break;
    case Retry::SignInDevice: {
        // A device is passed because the refusal paired with this case names the `device`
        // argument.
        const QJsonObject device{{QStringLiteral("deviceId"), QStringLiteral("d-1")}};
        co_await api->verifyLoginCode(
            QStringLiteral("ACME"), QStringLiteral("+919800000000"), QStringLiteral("123456"), device);
        break;
    }
    case Retry::ChallengeRound:
        co_await api->startChallenge(QStringLiteral("d1"));
        break;
    case Retry::ChallengeNextStep:
        co_await api->myChallenges();
        break;
    case Retry::ChatExtras:
        co_await api->myChats();
        break;
    case Retry::ChatAvailability:
        co_await api->myChatSettings();
        break;
    case Retry::ConsentKind:
        co_await api->myConsents();
        break;
    case Retry::AttemptListening:
        co_await api->startAttempt(QStringLiteral("t1"));
        break;
    }
}

// A plain stop for the second try, so each case needs no record to read.
const QString kStop = QStringLiteral("Stopped here");

} // namespace

// Checks the classifiers on exceptions built by hand, so neither the server nor the client takes
// part.
TEST(OlderBackendRecognisers, OnlyRequestErrorsWithTheSchemaWordingCount)
{
    const struct
    {
        const char *message;
        // `older` follows only the "does not exist" phrase, while `unknown` also accepts "Unknown
        // type" and "is not defined". An unknown device type is therefore false for the first and
        // true for the second. "Attempt does not exist" is true for both, since no name is
        // compared.
        bool older;
        bool unknown;
    } cases[] = {
        {"The field `thumbnailUrl` does not exist on the type `StoreCourse`.", true, true},
        {"The argument `device` does not exist.", true, true},
        {"Unknown type \"StudentDeviceInput\".", false, true},
        {"The type `StudentDeviceInput` is not defined.", false, true},
        {"Attempt does not exist", true, true},
        {"Cannot query field \"thumbnailUrl\".", false, false},
        // Case matters, as the server writes its phrases one way.
        {"The field `thumbnailUrl` Does Not Exist", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString message = QString::fromUtf8(c.message);
        // The stage is passed explicitly here; the same words without it make the local exception
        // below, which must not match.
        const GraphqlException request(message, Stage::Request);
        EXPECT_EQ(StudyApi::olderBackend(request), c.older);
        EXPECT_EQ(StudyApi::unknownToServer(request), c.unknown);
        // The same words raised while resolving, made locally, or ending a
        // session never count.
        const GraphqlException field(message, Stage::Field);
        const GraphqlException local(message);
        // This one has the Request stage too, so the exception's type alone must rule it out.
        const SessionExpiredException expired(message, Stage::Request);
        // The list needs one element type, hence the cast. Pointers also keep the dynamic type,
        // which a copy into GraphqlException would lose, and with it the sign that the session has
        // ended.
        for (const GraphqlException *other :
            {&field, &local, static_cast<const GraphqlException *>(&expired)}) {
            EXPECT_FALSE(StudyApi::olderBackend(*other));
            EXPECT_FALSE(StudyApi::unknownToServer(*other));
        }
    }

    // Names, where given, pick which of several missing parts is meant.
    const SchemaGap recordings{SchemaGap::Phrases::DoesNotExist, {QStringLiteral("recordingOfId")}};
    EXPECT_TRUE(StudyApi::lacks(
        GraphqlException(QStringLiteral("The field `recordingOfId` does not exist."), Stage::Request),
        recordings));
    // The wanted name is a prefix of the one in this message, so a plain substring search would
    // match wrongly. Names have to be compared whole.
    EXPECT_FALSE(StudyApi::lacks(
        GraphqlException(QStringLiteral("The field `recordingOfIds` does not exist."), Stage::Request),
        recordings));
}

// The facade's fall-backs rest on this distinction. The three answers are consumed in queue order,
// one for each query below.
TEST_F(StudyApiTest, TheTransportTellsRequestErrorsFromFieldErrors)
{
    server.enqueue(Answer::graphqlError(QStringLiteral("Unknown type \"X\".")));
    server.enqueue(Answer::businessError(QStringLiteral("Attempt does not exist"), QStringLiteral("root")));
    // This error holds a message and nothing else, and the data has a null root. It must still
    // read as a field error, because the presence of "data" decides the stage.
    server.enqueue(Answer::json(
        QJsonObject{{QStringLiteral("errors"),
                        QJsonArray{QJsonObject{{QStringLiteral("message"), QStringLiteral("Late")}}}},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("root"), QJsonValue::Null}}}}));
    // Going through graphql() queries the client directly, without the facade's fall-backs, which
    // could otherwise swallow or retry the error.
    EXPECT_EQ(failureOf<GraphqlException>(api->graphql().query(QStringLiteral("{ root }"))).stage(),
        Stage::Request);
    EXPECT_EQ(
        failureOf<GraphqlException>(api->graphql().query(QStringLiteral("{ root }"))).stage(), Stage::Field);
    EXPECT_EQ(
        failureOf<GraphqlException>(api->graphql().query(QStringLiteral("{ root }"))).stage(), Stage::Field);
}

// The empty-result fall-back: a backend that has the root field but lacks a
// field inside it hides the feature; a business error in the same words
// reaches the caller.
TEST_F(StudyApiTest, EmptyResultsFollowRequestErrorsNamingAnyField)
{
    // Most messages name something inside the root field's result and not the root itself. The
    // Devices and CheckoutTerms rows use the "is not defined" and "Unknown type" wordings, so
    // those operations need the wider recogniser.
    const struct
    {
        EmptyResult operation;
        const char *root;
        const char *message;
    } cases[] = {
        {EmptyResult::Streak, "Quorvel_tutorMyStreak",
            "The field `goalChoices` does not exist on the type `MyStreak`."},
        {EmptyResult::Exams, "Quorvel_tutorMyExams",
            "The field `startedOn` does not exist on the type `MyExam`."},
        {EmptyResult::Timetable, "Quorvel_tutorMyTimetable",
            "The field `book` does not exist on the type `TimetableEntry`."},
        {EmptyResult::TodayPlan, "Quorvel_tutorMyTodayPlan",
            "The field `entryId` does not exist on the type `TodayPlan`."},
        {EmptyResult::IeltsProgress, "Quorvel_tutorMyIeltsProgress",
            "The field `points` does not exist on the type `IeltsModule`."},
        {EmptyResult::Certificates, "Quorvel_tutorMyCertificates",
            "The field `verifyUrl` does not exist on the type `MyCertificate`."},
        {EmptyResult::Devices, "Quorvel_tutorMyDevices",
            "The field `thisDevice` is not defined on `StudentDevice`."},
        {EmptyResult::CheckoutTerms, "Quorvel_tutorCheckoutTerms", "Unknown type `CheckoutConsent`."},
        {EmptyResult::RefreshLogin, "Quorvel_tutorRefreshLogin", "The argument `device` does not exist."},
        {EmptyResult::Rewards, "Quorvel_tutorMyRewards",
            "The field `certificateUrl` does not exist on the type `MyReward`."},
        {EmptyResult::Coupons, "Quorvel_tutorMyCoupons",
            "The field `usesLeft` does not exist on the type `MyCoupon`."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString message = QString::fromUtf8(c.message);
        // Clearing before each step lets the size checks count that step's requests alone.
        server.clearRequests();
        server.enqueue(Answer::graphqlError(message));
        EXPECT_TRUE(qvtest::awaitTask(emptyResultOf(api, c.operation)));
        // One request means the operation gave up at once, without trying a smaller document.
        EXPECT_EQ(server.requests().size(), 1);

        server.clearRequests();
        // Only the kind of error changes from the step above. The words are the same, yet they
        // must now reach the caller unaltered.
        server.enqueue(Answer::businessError(message, QString::fromUtf8(c.root)));
        EXPECT_EQ(failureOf<GraphqlException>(emptyResultOf(api, c.operation)).message(), message);
        // The same facade was told of a gap just before, so this count also shows that it still
        // asks the server and does not answer from memory.
        EXPECT_EQ(server.requests().size(), 1);

        server.clearRequests();
        // Wording that fits the schema phrase but names no schema part is tried as well, so that a
        // match on the phrase alone cannot hide a real refusal.
        server.enqueue(
            Answer::businessError(QStringLiteral("Attempt does not exist"), QString::fromUtf8(c.root)));
        EXPECT_EQ(failureOf<GraphqlException>(emptyResultOf(api, c.operation)).message(),
            QStringLiteral("Attempt does not exist"));
        EXPECT_EQ(server.requests().size(), 1);
    }
}

// The retries, remembered or not: any request error with the wording sends the
// smaller document once; the same words raised while resolving are sent once.
TEST_F(StudyApiTest, RetriesFollowRequestErrorsNamingAnyDroppedPart)
{
    // Each message names a part that the first document asks for and the smaller one can do
    // without. The root is needed to place the business errors under the right field.
    const struct
    {
        Retry operation;
        const char *root;
        const char *message;
    } cases[] = {
        {Retry::AssignmentTask, "Quorvel_tutorMyAssignment",
            "The field `task` does not exist on the type `AssignmentIelts`."},
        {Retry::HandInSpeaking, "Quorvel_tutorSubmitMyAssignment",
            "The field `speaking` does not exist on the type `AssignmentIelts`."},
        {Retry::LiveClasses, "Quorvel_tutorMyLiveClasses",
            "The field `onAirAt` does not exist on the type `MyLiveClass`."},
        {Retry::OpenMaterialBody, "Quorvel_tutorOpenMaterial",
            "The field `body` does not exist on the type `OpenedMaterial`."},
        {Retry::SignInDevice, "Quorvel_tutorVerifyLoginCode", "The argument `device` does not exist."},
        {Retry::ChallengeRound, "Quorvel_tutorStartChallenge",
            "The field `round` does not exist on the type `GameRound`."},
        {Retry::ChallengeNextStep, "Quorvel_tutorMyChallenges",
            "The field `nextKind` does not exist on the type `Challenge`."},
        {Retry::ChatExtras, "Quorvel_tutorMyChats",
            "The field `createdAt` does not exist on the type `Chat`."},
        {Retry::ChatAvailability, "Quorvel_tutorMyChatSettings",
            "The field `unavailableReason` does not exist on the type `MyChatSettings`."},
        {Retry::ConsentKind, "Quorvel_tutorMyConsents",
            "The field `kind` does not exist on the type `MyConsent`."},
        {Retry::AttemptListening, "Quorvel_tutorStartAttempt",
            "The field `listeningAudioUrl` does not exist on the type `AttemptSession`."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const QString message = QString::fromUtf8(c.message);
        const QString root = QString::fromUtf8(c.root);

        // Some operations may remember a refusal, so each case starts with its own facade to be
        // sure that the first document is the full one.
        const auto older = freshApi();
        server.clearRequests();
        server.enqueue(Answer::graphqlError(message));
        // The second answer is a field error without schema wording, so no further fall-back
        // applies and it surfaces as the final failure. Seeing kStop proves that the first error
        // was absorbed by the retry.
        server.enqueue(Answer::businessError(kStop, root));
        EXPECT_EQ(failureOf<GraphqlException>(runRetry(older, c.operation)).message(), kStop);
        // A fatal check, because sentDocument(1) below needs a second recorded request.
        ASSERT_EQ(server.requests().size(), 2);
        // Held as a separate string, so it outlives the clearRequests call below and serves as the
        // reference for the refused calls.
        const QString full = sentDocument(0);
        // Both documents have their blanks collapsed, so a shorter one has lost content and not
        // just layout.
        EXPECT_LT(sentDocument(1).size(), full.size());

        // The facade above has already met a gap and might now ask for less, so the refusals need
        // a new one.
        const auto refused = freshApi();
        // Both wordings go through the same facade in turn. The second pass would show a shorter
        // document if the first refusal had been remembered as a gap.
        for (const QString &words : {message, QStringLiteral("Attempt does not exist")}) {
            server.clearRequests();
            server.enqueue(Answer::businessError(words, root));
            EXPECT_EQ(failureOf<GraphqlException>(runRetry(refused, c.operation)).message(), words);
            ASSERT_EQ(server.requests().size(), 1);
            // Nothing is learned from a refusal: every call asks in full.
            EXPECT_EQ(sentDocument(0), full);
        }
    }
}
