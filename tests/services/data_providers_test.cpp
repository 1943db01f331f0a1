/*
 * Checks the values shared by the app's screens, and the small controllers around them, against
 * fixture answers. Queries load lazily or on refresh and end with a value or a failure; the tests
 * set an answer, let the query settle, then look at what is derived from it, such as the badge
 * count or the materials of each course. The rest covers pure rules: score percentages, the
 * autoplay switch, the rating prompt and tab requests.
 */
#include "data/data_providers.h"
#include "features/home/my_exams_controller.h"
#include "features/home/my_streak_controller.h"
#include "features/lesson/rating_prompt.h"
#include "player/autoplay_controller.h"
#include "push/home_tab_requests.h"
#include "services_fixture.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"

#include <QSignalSpy>

#include <limits>

using namespace qv;
using qvtest::awaitTask;

namespace {

class DataProvidersTest : public ServicesTest
{
protected:
    std::shared_ptr<StudyApi> active = api();
    // Reads the member at each call, so a test can exchange the API later and have the providers
    // pick up the new one.
    DataProviders data{[this] { return active; }};

    // Waits until the query has ended either way. A failure is swallowed here because the tests
    // read it from failed() afterwards.
    template<typename T>
    void settle(QueryOf<T> &query)
    {
        try {
            awaitTask(query.get());
        } catch (const std::exception &) { }
    }
    static QJsonObject comment(const QString &id) { return {{QStringLiteral("id"), id}}; }
};

TEST_F(DataProvidersTest, BadgeAddsUnreadUpdatesAndUnreadCommentsAndCountsAFailedSourceAsZero)
{
    answer(QStringLiteral("Quorvel_tutorMyComments"),
        QJsonArray{comment(QStringLiteral("1")), comment(QStringLiteral("2")), comment(QStringLiteral("3"))});
    // Three comments and an inbox without a value yet: the badge is 3 + 0.
    settle(data.unreadComments());
    EXPECT_EQ(data.notificationsBadge(), 3); // the inbox is still loading
    settle(data.myInbox()); // no answer: it fails
    EXPECT_TRUE(data.myInbox().failed());
    EXPECT_EQ(data.notificationsBadge(), 3);

    answer(QStringLiteral("Quorvel_tutorMyInbox"),
        QJsonObject{{QStringLiteral("items"), QJsonArray()}, {QStringLiteral("unread"), 2}});
    QSignalSpy badge(&data, &DataProviders::badgeChanged);
    // The inbox now answers with 2 unread, and the badge must follow by itself: 3 + 2 = 5.
    data.myInbox().refresh();
    settle(data.myInbox());
    EXPECT_EQ(data.notificationsBadge(), 5);
    // At least one signal, not exactly one, since the loading steps in between may signal too.
    EXPECT_GE(badge.size(), 1);

    // A count past what the badge holds stops at its end instead of wrapping.
    answer(QStringLiteral("Quorvel_tutorMyInbox"),
        QJsonObject{{QStringLiteral("items"), QJsonArray()}, {QStringLiteral("unread"), 3e9}});
    data.myInbox().refresh();
    settle(data.myInbox());
    // 3e9 alone is above 2147483647, the largest 32-bit int, before the 3 comments are added.
    EXPECT_EQ(data.notificationsBadge(), std::numeric_limits<int>::max());
}

TEST_F(DataProvidersTest, ReceiptsKeepTheLaterOfOneEntryAndAFailureStaysAFailure)
{
    const auto receipt = [](const char *entry, const char *pdf) {
        return QJsonObject{{QStringLiteral("entryId"), QLatin1String(entry)},
            {QStringLiteral("pdfUrl"), QLatin1String(pdf)}};
    };
    answer(QStringLiteral("Quorvel_tutorMyReceipts"),
        QJsonArray{receipt("e1", "https://x/1.pdf"), receipt("e1", "https://x/2.pdf"),
            receipt("e2", "https://x/3.pdf")});
    const QMap<QString, ReceiptLink> map = awaitTask(data.myReceipts().get());
    // Three receipts make two entries: for e1 the second in the server's order replaces the first.
    ASSERT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(QStringLiteral("e1")).pdfUrl, QStringLiteral("https://x/2.pdf"));

    // A network failure is not "no receipts": the screen shows it with a retry.
    answers.insert(QStringLiteral("Quorvel_tutorMyReceipts"), Answer::close());
    // The query already holds a good map at this point, and the failed refresh must still show as
    // a failure.
    data.myReceipts().refresh();
    settle(data.myReceipts());
    EXPECT_TRUE(data.myReceipts().failed());
}

TEST_F(DataProvidersTest, AllMaterialsPairsEveryCourseAndFollowsTheCourseList)
{
    answer(QStringLiteral("Quorvel_tutorMyCourses"), QJsonArray());
    EXPECT_TRUE(awaitTask(data.allMaterials().get()).isEmpty());
    // With no courses there is nothing to ask materials for, so the empty result comes without a
    // single request.
    EXPECT_EQ(asked.value(QStringLiteral("Quorvel_tutorMyCourseMaterials")), 0);

    answer(QStringLiteral("Quorvel_tutorMyCourses"),
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("c2")}}});
    answer(QStringLiteral("Quorvel_tutorMyCourseMaterials"),
        QJsonObject{{QStringLiteral("courseId"), QStringLiteral("c")},
            {QStringLiteral("title"), QStringLiteral("M")}});
    // Attached before the courses are refreshed, so that no change can slip by unseen.
    QSignalSpy changed(&data.allMaterials(), &Query::changed);
    data.myCourses().refresh();
    settle(data.myCourses());
    // Both conditions are needed: right after the courses arrive, the materials may not have
    // started loading, and loading() alone would end the wait with the old empty value.
    while (data.allMaterials().loading() || !changed.size())
        ASSERT_TRUE(changed.wait(5000));
    const QList<CourseWithMaterials> pairs = *data.allMaterials().value();
    ASSERT_EQ(pairs.size(), 2);
    // The pairs keep the order of the course list, and the count below shows one materials request
    // for each of the two courses.
    EXPECT_EQ(pairs[0].course.id, QStringLiteral("c1"));
    EXPECT_EQ(pairs[1].course.id, QStringLiteral("c2"));
    EXPECT_EQ(asked.value(QStringLiteral("Quorvel_tutorMyCourseMaterials")), 2);
}

TEST_F(DataProvidersTest, ANewSignInAsksEveryValueInUseAgainWithItsToken)
{
    answer(QStringLiteral("Quorvel_tutorMyBlockedStudents"), QJsonArray());
    const auto blocked = data.blockedStudents();
    EXPECT_EQ(data.blockedStudents(), blocked); // shared while held
    awaitTask(blocked->get());
    active = api(QStringLiteral("token-b"));
    // Exchanging the API does nothing until this call, which makes the held query load again.
    data.studyApiChanged();
    awaitTask(blocked->get());
    EXPECT_EQ(server.requests().last().header("authorization"), "Bearer token-b");

    // The pointer is kept to show that the sign-in change reloaded the query in place: asking
    // again still gives the same object.
    const Query *released = blocked.get();
    const auto again = data.blockedStudents();
    EXPECT_EQ(again.get(), released);
}

TEST(ScoresTest, KeepsVisibleSubmittedScoresInTimeOrderAsClampedPercentages)
{
    // Makes an attempt from plain values; a null submitted time leaves the field unset, as for an
    // attempt still open or one without a recorded end.
    const auto attempt = [](const char *id, const char *state, std::optional<double> score, double max,
                             bool visible, const char *started, const char *submitted) {
        AttemptSummary a;
        a.attemptId = QLatin1String(id);
        a.state = QLatin1String(state);
        a.score = score;
        a.maxScore = max;
        a.resultVisible = visible;
        a.startedAt = QDateTime::fromString(QLatin1String(started), Qt::ISODate);
        if (submitted)
            a.submittedAt = QDateTime::fromString(QLatin1String(submitted), Qt::ISODate);
        return a;
    };
    // Three of the six are dropped: one result is hidden, one has no score and one is only
    // started. The percentages are kept within 0 and 100: 30 of 20 would be 150 and becomes 100,
    // -2 of 10 becomes 0, and a maximum of 0 gives 0.
    const QList<ScoredAttempt> scores = scoresOf({
        attempt("late", "SUBMITTED", 30, 20, true, "2024-03-01T00:00:00", "2024-03-05T00:00:00"),
        attempt("hidden", "SUBMITTED", 5, 10, false, "2024-03-01T00:00:00", "2024-03-02T00:00:00"),
        attempt("noscore", "SUBMITTED", std::nullopt, 10, true, "2024-03-01T00:00:00", "2024-03-02T00:00:00"),
        attempt("open", "STARTED", 5, 10, true, "2024-03-01T00:00:00", nullptr),
        attempt("zero", "SUBMITTED", 5, 0, true, "2024-03-03T00:00:00", "2024-03-04T00:00:00"),
        attempt("started", "SUBMITTED", -2, 10, true, "2024-03-02T00:00:00", nullptr),
    });
    ASSERT_EQ(scores.size(), 3);
    // Sorted by submission time, or by the start where that is unset: 2, 4 and 5 March. By start
    // alone, "late" (1 March) would come first.
    EXPECT_EQ(scores[0].attempt.attemptId, QStringLiteral("started"));
    EXPECT_EQ(scores[0].percent, 0);
    EXPECT_EQ(scores[1].attempt.attemptId, QStringLiteral("zero"));
    EXPECT_EQ(scores[1].percent, 0);
    EXPECT_EQ(scores[2].attempt.attemptId, QStringLiteral("late"));
    EXPECT_EQ(scores[2].percent, 100);
}

TEST_F(DataProvidersTest, ARejectedExamSaveKeepsTheList)
{
    const QJsonObject exam{{QStringLiteral("id"), QStringLiteral("x1")},
        {QStringLiteral("name"), QStringLiteral("JEE")},
        {QStringLiteral("date"), QStringLiteral("2024-05-01")}};
    answer(QStringLiteral("Quorvel_tutorMyExams"), QJsonArray{exam});
    MyExamsController exams(data, [this] { return active; });
    awaitTask(exams.state().get());
    // No answer is set for saving yet, so the server's error reaches the caller as an exception,
    // and the one loaded exam stays.
    EXPECT_THROW(awaitTask(exams.save(QStringLiteral("2024-06-01"), std::nullopt, QStringLiteral("NEET"))),
        GraphqlException);
    ASSERT_EQ(exams.state().value()->value().size(), 1);

    QJsonObject second = exam;
    second.insert(QStringLiteral("id"), QStringLiteral("x2"));
    answer(QStringLiteral("Quorvel_tutorSaveMyExam"), QJsonArray{exam, second});
    awaitTask(exams.save(QStringLiteral("2024-06-01"), std::nullopt, QStringLiteral("NEET")));
    // The list query still answers with one exam, so the two here come from the reply to the save.
    EXPECT_EQ(exams.state().value()->value().size(), 2);
}

TEST(AppSwitchesTest, AutoplayRatingPromptAndTabRequests)
{
    struct Case
    {
        std::optional<QString> stored;
        bool on;
    };
    // Only the exact text "off" switches autoplay off. Nothing stored, other text and even "OFF"
    // leave it on.
    for (const Case &c : {Case{std::nullopt, true}, Case{QStringLiteral("off"), false},
             Case{QStringLiteral("OFF"), true}, Case{QStringLiteral("on"), true}}) {
        MemoryKeyValueStore store;
        if (c.stored)
            awaitTask(store.write(StoreKeys::lessonAutoplay(), c.stored));
        // Created after the write, because the stored value is expected to be in effect right
        // after construction.
        AutoplayController autoplay(store);
        EXPECT_EQ(autoplay.on(), c.on) << c.stored.value_or(QStringLiteral("none")).toStdString();
    }
    MemoryKeyValueStore store;
    AutoplayController autoplay(store);
    awaitTask(autoplay.set(false));
    EXPECT_EQ(store.values().value(StoreKeys::lessonAutoplay()), QStringLiteral("off"));

    RatingPrompt prompt;
    // The first lesson offered keeps the prompt: "a" may be offered again, while "b" is refused
    // and offering it still returns "a".
    EXPECT_TRUE(prompt.mayOffer(QStringLiteral("a")));
    EXPECT_EQ(prompt.offered(QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_TRUE(prompt.mayOffer(QStringLiteral("a")));
    EXPECT_FALSE(prompt.mayOffer(QStringLiteral("b")));
    EXPECT_EQ(prompt.offered(QStringLiteral("b")), QStringLiteral("a"));

    HomeTabRequests tabs;
    QSignalSpy requested(&tabs, &HomeTabRequests::requested);
    tabs.show(2);
    tabs.show(2);
    ASSERT_EQ(requested.size(), 2);
    // Each request carries a rising number and the tab, (1, 2) then (2, 2), so asking twice for
    // the same tab is noticed twice.
    EXPECT_EQ(requested[0], (QVariantList{1, 2}));
    EXPECT_EQ(requested[1], (QVariantList{2, 2}));
}

} // namespace
