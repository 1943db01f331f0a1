// The process-wide switches outlive every facade, so these checks run in a
// binary of their own, in one sequence.
#include "study_api_fixture.h"

using namespace qv;

namespace {

const QString kFullStore
    = QStringLiteral("query ($code: String!) { Quorvel_tutorStore(coachingCode: $code) { code coachingName "
                     "canPay courses { id title"
                     " subject description price mrp accessDays free thumbnailUrl } } }");
const QString kSmallStore = QStringLiteral("query ($code: String!) { Quorvel_tutorStore(coachingCode: $code) "
                                           "{ code coachingName canPay courses { id title"
                                           " subject description price mrp accessDays free } } }");
const QString kMissingThumbnail
    = QStringLiteral("The field `thumbnailUrl` does not exist on the type `StoreCourse`.");

QJsonObject storeJson()
{
    return QJsonObject{{QStringLiteral("code"), QStringLiteral("ACME")},
        {QStringLiteral("courses"), QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")}}}}};
}

} // namespace

TEST_F(StudyApiTest, ThumbnailsSwitchOffOnceForTheWholeRun)
{
    const QString root = QStringLiteral("Quorvel_tutorStore");
    ASSERT_TRUE(StudyApi::thumbnailsOn());

    // An ended session naming the field changes nothing.
    server.enqueue(Answer::graphqlError(
        kMissingThumbnail, QJsonObject{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHORIZED")}}));
    failureOf<SessionExpiredException>(api->store(QStringLiteral("ACME")));
    EXPECT_TRUE(StudyApi::thumbnailsOn());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(sentDocument(0), kFullStore);

    // A refusal raised while running, in the very same words, changes
    // nothing either: only a refused document tells of an older backend.
    server.clearRequests();
    server.enqueue(Answer::businessError(kMissingThumbnail, root));
    EXPECT_EQ(failureOf<GraphqlException>(api->store(QStringLiteral("ACME"))).message(), kMissingThumbnail);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(StudyApi::thumbnailsOn());

    // The older backend costs exactly two requests.
    server.clearRequests();
    server.enqueue(Answer::graphqlError(kMissingThumbnail));
    server.enqueue(rootAnswer(root, storeJson()));
    const Store store = qvtest::awaitTask(api->store(QStringLiteral("ACME")));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), kFullStore);
    EXPECT_EQ(sentDocument(1), kSmallStore);
    EXPECT_EQ(store.courses.size(), 1);
    EXPECT_EQ(store.courses[0].thumbnailUrl, std::nullopt);
    EXPECT_FALSE(StudyApi::thumbnailsOn());

    // Every later store document of the run leaves thumbnails out, also
    // that of a new facade, whose own flags start on.
    const auto fresh = freshApi(QStringLiteral("another-token"));
    EXPECT_TRUE(fresh->analysisOn());
    EXPECT_TRUE(fresh->bandOn());
    EXPECT_TRUE(fresh->bandScaleOn());
    EXPECT_TRUE(fresh->listeningOn());
    EXPECT_TRUE(fresh->gamesOn());
    EXPECT_TRUE(fresh->nextStepOn());
    EXPECT_TRUE(fresh->chatExtrasOn());
    EXPECT_TRUE(fresh->chatAvailabilityOn());
    EXPECT_FALSE(fresh->consentsWithoutKind());
    EXPECT_TRUE(StudyApi::recordingsOn());
    EXPECT_TRUE(StudyApi::downloadAllowedOn());

    server.clearRequests();
    server.enqueue(rootAnswer(root, storeJson()));
    server.enqueue(rootAnswer(root, storeJson()));
    qvtest::awaitTask(fresh->store(QStringLiteral("ACME")));
    qvtest::awaitTask(fresh->coaching(QStringLiteral("ACME")));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(sentDocument(0), kSmallStore);
    EXPECT_EQ(sentDocument(1), kSmallStore);

    // With the switch off the same answer is an error like any other.
    server.clearRequests();
    server.enqueue(Answer::graphqlError(kMissingThumbnail));
    EXPECT_EQ(failureOf<GraphqlException>(fresh->store(QStringLiteral("ACME"))).message(), kMissingThumbnail);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(StudyApiTest, OverlappingRequestsEachRetryOnce)
{
    // CTest runs every case in a process of its own; run by hand after the
    // case above, the switch is already off and there is nothing to learn.
    if (!StudyApi::thumbnailsOn())
        GTEST_SKIP() << "the thumbnails switch is already off in this run";
    const QString root = QStringLiteral("Quorvel_tutorStore");
    server.enqueue(Answer::graphqlError(kMissingThumbnail));
    server.enqueue(Answer::graphqlError(kMissingThumbnail));
    server.enqueue(rootAnswer(root, storeJson()));
    server.enqueue(rootAnswer(root, storeJson()));
    // Both are sent before either answer arrives, so both ask for thumbnails.
    auto first = api->store(QStringLiteral("ACME"));
    auto second = api->store(QStringLiteral("ACME"));
    qvtest::awaitTask(std::move(first));
    qvtest::awaitTask(std::move(second));
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_FALSE(StudyApi::thumbnailsOn());
}
