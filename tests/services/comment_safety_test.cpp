/*
 * Checks reporting a comment, blocking its author and unblocking, each through its effects: the
 * request sent, the message shown and the reload of the blocked list. The safety object asks for
 * the current API through a function and turns errors into text through another, so the fixture
 * controls both. Messages are recorded by a signal spy that lives as long as the object it
 * watches.
 */
#include "data/data_providers.h"
#include "features/safety/comment_safety.h"
#include "services_fixture.h"

#include <QSignalSpy>

using namespace qv;
using qvtest::awaitTask;

namespace {

class CommentSafetyTest : public ServicesTest
{
protected:
    // Declared first because the lambdas below read it at each call. The members build on one
    // another in this order, so it must not change.
    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
    CommentSafety safety{[this] { return active; }, data,
        [](const std::exception_ptr &error) {
            // Rethrowing is the way to reach the text inside an exception_ptr. The prefix proves
            // that a message came through this function.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                return QStringLiteral("failed: ") + QString::fromUtf8(e.what());
            }
        }};
    QSignalSpy messages{&safety, &CommentSafety::messageRequested};
};

TEST_F(CommentSafetyTest, ReasonRules)
{
    EXPECT_FALSE(reportReason::canSend(QStringLiteral("   \n ")));
    EXPECT_TRUE(reportReason::canSend(QStringLiteral(" x ")));
    EXPECT_EQ(reportReason::toSend(QStringLiteral("  spam \n")), QStringLiteral("spam"));
    EXPECT_EQ(reportReason::maxLength, 200);
}

TEST_F(CommentSafetyTest, ReportSendsTheTrimmedReasonAndTellsTheOutcome)
{
    answer(QStringLiteral("Quorvel_tutorReportComment"), true);
    // A reason of spaces is refused before anything is sent: false comes back with no request and
    // no message.
    EXPECT_FALSE(
        awaitTask(safety.reportComment(CommentKind::News, QStringLiteral("c1"), QStringLiteral("  "))));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // 202 characters with the outer spaces, 200 after trimming, which is exactly the longest
    // reason allowed, so nothing may be cut from it.
    const QString reason = QStringLiteral(" ") + QString(200, QLatin1Char('x')) + QStringLiteral(" ");
    EXPECT_TRUE(awaitTask(
        safety.reportComment(CommentKind::Lesson, QStringLiteral("c1"), reason, QStringLiteral("r1"))));
    const QJsonObject variables = server.requests().last().json().value(u"variables").toObject();
    EXPECT_EQ(variables.value(u"kind").toString(), QStringLiteral("LESSON"));
    EXPECT_EQ(variables.value(u"commentId").toString(), QStringLiteral("c1"));
    EXPECT_EQ(variables.value(u"replyId").toString(), QStringLiteral("r1"));
    EXPECT_EQ(variables.value(u"reason").toString(), QString(200, QLatin1Char('x')));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), CommentSafety::reportedText());

    answers.insert(
        QStringLiteral("Quorvel_tutorReportComment"), Answer::graphqlError(QStringLiteral("Too late")));
    EXPECT_FALSE(
        awaitTask(safety.reportComment(CommentKind::Short, QStringLiteral("c2"), QStringLiteral("rude"))));
    // A refused report shows the server's own text, passed through the fixture's error function.
    EXPECT_EQ(messages.last()[0].toString(), QStringLiteral("failed: Too late"));
}

TEST_F(CommentSafetyTest, BlockingAndUnblockingReloadTheBlockedList)
{
    answer(QStringLiteral("Quorvel_tutorBlockChatStudent"), true);
    answer(QStringLiteral("Quorvel_tutorMyBlockedStudents"),
        QJsonArray{QJsonObject{{QStringLiteral("studentId"), QStringLiteral("s1")},
            {QStringLiteral("name"), QStringLiteral(" Ravi ")}}});
    // Held for the whole test, so that the reloads below happen in this same query.
    const auto list = data.blockedStudents();
    ASSERT_EQ(awaitTask(list->get()).size(), 1);
    EXPECT_EQ(list->value()->first().name, QStringLiteral("Ravi"));

    EXPECT_TRUE(awaitTask(safety.blockCommentAuthor(QStringLiteral("s2"), QStringLiteral("Meera"))));
    EXPECT_EQ(messages.last()[0].toString(), QStringLiteral("Meera is blocked"));
    EXPECT_TRUE(list->loading()); // asked again
    // Lets this reload end with the old answer before the next one is set.
    awaitTask(list->get());

    answer(QStringLiteral("Quorvel_tutorMyBlockedStudents"), QJsonArray());
    const int before = int(messages.size());
    EXPECT_TRUE(awaitTask(safety.unblock(QStringLiteral("s1"))));
    EXPECT_TRUE(awaitTask(list->get()).isEmpty());
    EXPECT_EQ(messages.size(), before); // no message on success
    // The last request is the list's reload, so the unblocking itself is the one before it, at
    // size - 2.
    const QJsonObject variables
        = server.requests().at(server.requests().size() - 2).json().value(u"variables").toObject();
    // The default is true, so a request without this variable would fail the check too.
    EXPECT_EQ(variables.value(u"blocked").toBool(true), false);
}

TEST_F(CommentSafetyTest, NoMessageOnceTheAskingScreenIsGone)
{
    answer(QStringLiteral("Quorvel_tutorReportComment"), true);
    auto screen = std::make_unique<QObject>();
    // A QCoro task starts running when it is called, so the report is already under way when the
    // screen is destroyed on the next step.
    QCoro::Task<bool> pending = safety.reportComment(
        CommentKind::News, QStringLiteral("c1"), QStringLiteral("rude"), std::nullopt, screen.get());
    screen.reset();
    EXPECT_TRUE(awaitTask(std::move(pending))); // the report still went out
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
