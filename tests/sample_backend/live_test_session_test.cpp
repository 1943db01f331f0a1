// One live test's rules without a network: when an answer counts, how it is
// marked, ranks, badges and what a student who joins is told.
#include "live/live_test_session.h"

#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

#include <optional>

using namespace qv::sample;

namespace {

// The tests hand each moment to the session as an argument, this number plus an offset, so nothing
// sleeps or reads a real clock. The value is far beyond a 32-bit int, so sums built on it have to
// stay qint64.
constexpr qint64 kQuizStart = 1'000'000'000'000; // ms: the fake clocks' start
const QString kAshaId = QStringLiteral("stu-asha");
const QString kRohanId = QStringLiteral("stu-rohan");
const QString kMeeraId = QStringLiteral("stu-meera");

// Three questions worth 4 each: one option (10 s), several options and a
// number (the test's 20 s each).
QJsonObject threeQuestions()
{
    // The ids "a" and "b" occur in both choice questions, so an answer means nothing without its
    // question id. The number has a tolerance of 0.5 around 20: the marking test relies on 20.4
    // being right (0.4 away) and 21 being wrong (1 away).
    return qvtest::jsonObject(R"({
        "testId": "quiz", "title": "Quiz", "mode": "LIVE", "secondsPerQuestion": 20,
        "questions": [
            {"id": "s", "type": "MCQ_SINGLE", "text": "One", "marks": 4, "timeLimitSeconds": 10,
             "options": [{"id": "a", "text": "A"}, {"id": "b", "text": "B"}], "correctOptionIds": ["b"]},
            {"id": "m", "type": "MCQ_MULTI", "text": "Several", "marks": 4,
             "options": [{"id": "a", "text": "A"}, {"id": "b", "text": "B"}, {"id": "c", "text": "C"}],
             "correctOptionIds": ["a", "c"]},
            {"id": "n", "type": "NUMERIC", "text": "A number", "marks": 4, "correctValue": 20,
             "tolerance": 0.5, "mediaKind": "image", "mediaPath": "/media/block.jpg",
             "passage": "Read me."}
        ]})");
}

LiveTestSession quizRun()
{
    // Each call builds a separate run, so cases and tests share no students, answers or marks. The
    // last argument is the base address that the snapshot test expects in front of mediaPath.
    return LiveTestSession({QStringLiteral("live-test-1"), QStringLiteral("DEMO"), QStringLiteral("course"),
        QStringLiteral("mat-live"), threeQuestions(), QStringLiteral("http://127.0.0.1:8787")});
}

bool tookAnswer(const QJsonObject &reply)
{
    // A missing or non-boolean "accepted" reads as false, so a malformed reply counts as a
    // refusal.
    return reply.value(QStringLiteral("accepted")).toBool();
}

QString reasonOf(const QJsonObject &reply)
{
    // Gives an empty string when the reply has no reason, which is what the deadline test expects
    // of an accepted answer.
    return reply.value(QStringLiteral("reason")).toString();
}

// Opens questions until `id` is the current one, revealing each before.
void openQuestion(LiveTestSession &run, const QString &id, qint64 at = kQuizStart)
{
    // Questions open only in their order, so reaching a later one means passing through those
    // before it. With "s" open and "n" wanted, the loop runs twice: reveal "s", open "m", reveal
    // "m", open "n". If the wanted question is already current, it does nothing. All questions
    // opened on the way start at the same moment, `at`.
    while (run.question(at).value(QStringLiteral("questionId")).toString() != id) {
        // openNext returns false while a question is still open, so the reveal has to come first.
        run.reveal();
        // A failed ASSERT returns from this helper only, which also ends the loop; the calling
        // test carries on with its next line.
        ASSERT_TRUE(run.openNext(at));
    }
}

// Each case gets a run of its own, because a student can answer a question only once. The answer
// is always the right option, so the time of arrival alone decides whether it is accepted.
TEST(LiveTestSession, AnAnswerCountsUntilTheDeadlinePlusTheStudentsLag)
{
    struct Case
    {
        const char *name;
        // Empty means that no lag came with the answer and the reported one applies. Zero is a
        // real value and overrides the report: with 0 sent and 5000 reported, an answer 1 ms late
        // is refused.
        std::optional<qint64> lag; // sent with the answer
        qint64 reported; // reported before
        // Negative means before the deadline. The limit is inclusive: 0 is still accepted, while 1
        // is late unless some lag covers it.
        qint64 after; // ms after the deadline
        bool accepted;
    };
    // An answer passes if its lateness is no more than the lag that applies, held between 0 and
    // 30,000 ms. 2000 late passes with a lag of 3000 and fails with 1000. 30,001 late fails
    // although 45,000 was sent, because the lag is cut to 30,000. A lag of -5 is raised to 0, so 1
    // ms late is too late.
    const Case cases[] = {
        {"in time", std::nullopt, 0, -1, true},
        {"at the deadline", std::nullopt, 0, 0, true},
        {"a moment late", std::nullopt, 0, 1, false},
        {"late by less than its lag", 3000, 0, 2000, true},
        {"late by more than its lag", 1000, 0, 2000, false},
        {"a lag over 30 s counts as 30 s", 45000, 0, 30001, false},
        {"a lag below 0 counts as none", -5, 0, 1, false},
        {"without a lag, the one reported last", std::nullopt, 5000, 4000, true},
        {"a lag sent with the answer replaces the one reported", 0, 5000, 1, false},
    };
    for (const Case &c : cases) {
        LiveTestSession run = quizRun();
        run.join(kAshaId);
        // The report comes after the join and before any question opens, so the case with 5000
        // also shows that a reported lag carries over to a question opened later.
        run.reportLag(kAshaId, c.reported);
        ASSERT_TRUE(run.openNext(kQuizStart));
        // The first question's own limit of 10 s wins over the test's 20 s. The answer times below
        // are counted from deadlineMs(), so this check is what ties them to a known moment.
        ASSERT_EQ(run.deadlineMs(), kQuizStart + 10'000);
        const QJsonObject reply = run.answer(kAshaId, QStringLiteral("s"), QJsonArray{QStringLiteral("b")},
            QJsonValue::Null, c.lag, run.deadlineMs() + c.after);
        // The case name is added to the message because the loop would otherwise not show which
        // row failed.
        EXPECT_EQ(tookAnswer(reply), c.accepted) << c.name;
        EXPECT_EQ(reasonOf(reply), c.accepted ? QString() : QStringLiteral("Time is up for this question."))
            << c.name;
    }
}

// The steps run in order on one session and depend on each other: which question is open, who has
// answered and what has been revealed decide the reason that comes back.
TEST(LiveTestSession, RefusesAnswersThatCannotCount)
{
    LiveTestSession run = quizRun();
    run.join(kAshaId);
    // Answers for one student with no lag, 1 s after the start. That is well inside the first
    // question's 10 s, so a refusal here cannot be about time.
    const auto answer = [&](const QString &question, const QJsonValue &options, const QJsonValue &number) {
        return run.answer(kAshaId, question, options, number, 0, kQuizStart + 1000);
    };
    const QJsonArray b{QStringLiteral("b")};

    // Nothing has been opened yet; the reason is the same as for a question that is not the
    // current one, checked next.
    EXPECT_EQ(reasonOf(answer(QStringLiteral("s"), b, QJsonValue::Null)),
        QStringLiteral("This question is no longer open."));
    ASSERT_TRUE(run.openNext(kQuizStart));
    EXPECT_EQ(reasonOf(answer(QStringLiteral("m"), b, QJsonValue::Null)),
        QStringLiteral("This question is no longer open."));
    // One of the two options is the right one, yet the answer is refused as a whole instead of
    // being marked.
    EXPECT_EQ(reasonOf(answer(QStringLiteral("s"), QJsonArray{QStringLiteral("a"), QStringLiteral("b")},
                  QJsonValue::Null)),
        QStringLiteral("This question takes one option."));
    EXPECT_EQ(reasonOf(answer(QStringLiteral("s"), QJsonArray{QStringLiteral("z")}, QJsonValue::Null)),
        QStringLiteral("That option is not one of this question's."));
    EXPECT_EQ(reasonOf(answer(QStringLiteral("s"), QJsonArray(), QJsonValue::Null)),
        QStringLiteral("Choose an option."));
    // The three refusals above were not recorded as answers: the same student can still answer.
    // Only the accepted answer uses up the attempt, as the next call shows.
    EXPECT_TRUE(tookAnswer(answer(QStringLiteral("s"), b, QJsonValue::Null)));
    EXPECT_EQ(reasonOf(answer(QStringLiteral("s"), b, QJsonValue::Null)),
        QStringLiteral("You have already answered this question."));

    // A second student is needed because the first has already answered, which is a reason for
    // refusal of its own. Joining also works while a question is open.
    run.join(kRohanId);
    ASSERT_TRUE(run.reveal());
    // The time is still before the deadline, so the reveal alone is what closes the question.
    EXPECT_EQ(run.answer(kRohanId, QStringLiteral("s"), b, QJsonValue::Null, 0, kQuizStart + 1000)
                  .value(QStringLiteral("reason")),
        QStringLiteral("The answer has been revealed."));
    // Opens and reveals "m" with no answers at all, just to get to the number question.
    ASSERT_TRUE(run.openNext(kQuizStart + 20'000));
    ASSERT_TRUE(run.reveal());
    ASSERT_TRUE(run.openNext(kQuizStart + 40'000));
    EXPECT_EQ(reasonOf(run.answer(
                  kRohanId, QStringLiteral("n"), QJsonValue::Null, QJsonValue::Null, 0, kQuizStart + 41'000)),
        QStringLiteral("This question takes a number."));

    try {
        // The answer itself would be right. A student who has not joined gets an exception, not a
        // reply with a reason, so callers have to handle both forms of refusal.
        run.answer(kMeeraId, QStringLiteral("n"), QJsonValue::Null, 20, 0, kQuizStart + 41'000);
        ADD_FAILURE() << "a student who did not join answered";
    } catch (const LiveTestRefusal &refusal) {
        EXPECT_EQ(refusal.text(), QStringLiteral("Join the live test first."));
    }
}

TEST(LiveTestSession, MarksEachKindOfQuestion)
{
    struct Case
    {
        const char *question;
        // Choice questions leave `number` null and the number question leaves `options` null. The
        // checks at the end of the loop use these nulls to work out what the reveal should echo.
        QJsonValue options;
        QJsonValue number;
        bool correct;
    };
    const QJsonValue none = QJsonValue::Null;
    // A choice is right only when the chosen set equals the correct set. For "m" (a and c) the
    // order does not matter, so c, a is right; a alone and a, b, c both earn 0, as there are no
    // part marks.
    const Case cases[] = {
        {"s", QJsonArray{QStringLiteral("b")}, none, true},
        {"s", QJsonArray{QStringLiteral("a")}, none, false},
        {"m", QJsonArray{QStringLiteral("c"), QStringLiteral("a")}, none, true},
        {"m", QJsonArray{QStringLiteral("a")}, none, false},
        {"m", QJsonArray{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, none, false},
        {"n", none, 20.4, true},
        {"n", none, 21, false},
    };
    for (const Case &c : cases) {
        LiveTestSession run = quizRun();
        run.join(kAshaId);
        ASSERT_TRUE(run.openNext(kQuizStart));
        // Does nothing for "s", which is already open, and moves on for the others. Every question
        // opens at the start time, so an answer 1 s later is within any of the limits.
        openQuestion(run, QString::fromLatin1(c.question));
        ASSERT_TRUE(tookAnswer(
            run.answer(kAshaId, QString::fromLatin1(c.question), c.options, c.number, 0, kQuizStart + 1000)));
        ASSERT_TRUE(run.reveal());
        const QJsonObject revealed = run.revealFor(kAshaId);
        EXPECT_EQ(revealed.value(QStringLiteral("correct")).toBool(), c.correct) << c.question;
        // "points" belongs to this question and "score" to the whole run. They are equal here only
        // because each case answers a single question.
        EXPECT_EQ(revealed.value(QStringLiteral("points")).toInt(), c.correct ? 4 : 0) << c.question;
        EXPECT_EQ(revealed.value(QStringLiteral("score")).toInt(), c.correct ? 4 : 0) << c.question;
        // Both sides are true for the number question: its reveal has no chosen options.
        EXPECT_EQ(revealed.value(QStringLiteral("yourOptionIds")).toArray().isEmpty(), c.options.isNull())
            << c.question;
        // A key that is missing reads as Undefined, which does not equal Null, so for a choice
        // question the reveal must carry "yourNumeric" with an explicit null.
        EXPECT_EQ(revealed.value(QStringLiteral("yourNumeric")),
            c.number.isNull() ? QJsonValue(QJsonValue::Null) : c.number)
            << c.question;
    }
}

TEST(LiveTestSession, RanksEveryJoinedStudentAndGivesABadgeByTheShareOfPoints)
{
    LiveTestSession run = quizRun();
    for (const QString &student : {kAshaId, kRohanId, kMeeraId})
        run.join(student);
    // Asha gets all three right, Rohan two, Meera one (and one wrong, one
    // not answered).
    const QHash<QString, QList<std::pair<QJsonValue, QJsonValue>>> answers{
        {kAshaId,
            {{QJsonArray{QStringLiteral("b")}, QJsonValue::Null},
                {QJsonArray{QStringLiteral("a"), QStringLiteral("c")}, QJsonValue::Null},
                {QJsonValue::Null, 20}}},
        {kRohanId,
            {{QJsonArray{QStringLiteral("b")}, QJsonValue::Null},
                {QJsonArray{QStringLiteral("a"), QStringLiteral("c")}, QJsonValue::Null},
                {QJsonValue::Null, 3}}},
        {kMeeraId,
            {{QJsonArray{QStringLiteral("b")}, QJsonValue::Null},
                {QJsonArray{QStringLiteral("b")}, QJsonValue::Null}}},
    };
    // Must follow the order in threeQuestions(), since openNext chooses the question and the
    // answer is sent under ids[q]. The lists of answers above are matched by the same position.
    const QStringList ids{QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("n")};
    QList<QList<qint64>> ranks; // after each reveal: Asha, Rohan, Meera
    for (qsizetype q = 0; q < ids.size(); ++q) {
        // Questions open 60 s apart, beyond the longest limit of 20 s, and each answer comes 1 s
        // after its question opened.
        ASSERT_TRUE(run.openNext(kQuizStart + q * 60'000));
        for (const QString &student : {kAshaId, kRohanId, kMeeraId}) {
            // Meera's list has two entries, so at q = 2 she is skipped and stays without an
            // answer.
            if (q < answers.value(student).size()) {
                const auto &[options, number] = answers.value(student).at(q);
                ASSERT_TRUE(tookAnswer(
                    run.answer(student, ids[q], options, number, 0, kQuizStart + q * 60'000 + 1000)));
            }
        }
        ASSERT_TRUE(run.reveal());
        QList<qint64> now;
        for (const QString &student : {kAshaId, kRohanId, kMeeraId}) {
            now.append(run.revealFor(student).value(QStringLiteral("rank")).toInteger());
            // The total counts everyone who joined, so it stays 3 on the last question, which only
            // two students answered.
            EXPECT_EQ(run.revealFor(student).value(QStringLiteral("of")).toInt(), 3);
        }
        ranks.append(now);
    }
    // Equal scores share a place; the next place counts those ahead.
    EXPECT_EQ(ranks, (QList<QList<qint64>>{{1, 1, 1}, {1, 1, 3}, {1, 2, 3}}));

    ASSERT_TRUE(run.finish());
    struct Result
    {
        QString student;
        int points;
        int rank;
        const char *badge;
        int correct;
        int wrong;
    };
    // The shares are 12 of 12 for gold, 8 of 12 for silver and 4 of 12 for bronze. A question left
    // unanswered is neither correct nor wrong, which is why Meera's counts add up to 2 and not 3.
    for (const Result &r : {Result{kAshaId, 12, 1, "GOLD", 3, 0}, Result{kRohanId, 8, 2, "SILVER", 2, 1},
             Result{kMeeraId, 4, 3, "BRONZE", 1, 1}}) {
        const QJsonObject result = run.resultFor(r.student);
        EXPECT_EQ(result.value(QStringLiteral("points")).toInt(), r.points) << r.student.toStdString();
        EXPECT_EQ(result.value(QStringLiteral("rank")).toInt(), r.rank) << r.student.toStdString();
        EXPECT_EQ(result.value(QStringLiteral("of")).toInt(), 3) << r.student.toStdString();
        EXPECT_EQ(result.value(QStringLiteral("badge")).toString(), QLatin1String(r.badge))
            << r.student.toStdString();
        EXPECT_EQ(result.value(QStringLiteral("correct")).toInt(), r.correct) << r.student.toStdString();
        EXPECT_EQ(result.value(QStringLiteral("wrong")).toInt(), r.wrong) << r.student.toStdString();
    }
}

// Follows one run through its stages and takes a fresh snapshot at each, because a snapshot is a
// JSON value that does not change with the session.
TEST(LiveTestSession, TellsAStudentWhoJoinsWhereTheTestStands)
{
    LiveTestSession run = quizRun();
    run.join(kAshaId);
    QJsonObject snapshot = run.snapshotFor(kAshaId, kQuizStart);
    EXPECT_EQ(snapshot.value(QStringLiteral("status")), QStringLiteral("LOBBY"));
    EXPECT_EQ(snapshot.value(QStringLiteral("questionState")), QStringLiteral("NONE"));
    EXPECT_EQ(snapshot.value(QStringLiteral("questionCount")), 3);
    EXPECT_EQ(snapshot.value(QStringLiteral("secondsPerQuestion")), 20);
    EXPECT_EQ(snapshot.value(QStringLiteral("serverNow")).toInteger(), kQuizStart);
    // isNull() is false for a missing key, so the snapshot has to carry "question" as an explicit
    // null before anything opens.
    EXPECT_TRUE(snapshot.value(QStringLiteral("question")).isNull());

    ASSERT_TRUE(run.openNext(kQuizStart));
    // Leaves "s" early by revealing it, then opens "m" and "n" at 5 s. The times checked below
    // count from that moment, not from the start of the quiz.
    openQuestion(run, QStringLiteral("n"), kQuizStart + 5000);
    ASSERT_TRUE(
        tookAnswer(run.answer(kAshaId, QStringLiteral("n"), QJsonValue::Null, 20, 0, kQuizStart + 6000)));
    snapshot = run.snapshotFor(kAshaId, kQuizStart + 7000);
    EXPECT_EQ(snapshot.value(QStringLiteral("status")), QStringLiteral("RUNNING"));
    EXPECT_EQ(snapshot.value(QStringLiteral("questionState")), QStringLiteral("OPEN"));
    const QJsonObject question = snapshot.value(QStringLiteral("question")).toObject();
    // The index starts at 0, so 2 is the third question.
    EXPECT_EQ(question.value(QStringLiteral("index")), 2);
    EXPECT_EQ(question.value(QStringLiteral("total")), 3);
    EXPECT_EQ(question.value(QStringLiteral("type")), QStringLiteral("NUMERIC"));
    EXPECT_EQ(question.value(QStringLiteral("timeLimitMs")), 20'000);
    EXPECT_EQ(question.value(QStringLiteral("serverStartTs")).toInteger(), kQuizStart + 5000);
    // Opened at 5000 plus the test's general limit of 20,000, as this question sets none of its
    // own.
    EXPECT_EQ(question.value(QStringLiteral("deadlineTs")).toInteger(), kQuizStart + 25'000);
    EXPECT_EQ(question.value(QStringLiteral("mediaKind")), QStringLiteral("image"));
    EXPECT_EQ(
        question.value(QStringLiteral("mediaUrl")), QStringLiteral("http://127.0.0.1:8787/media/block.jpg"));
    EXPECT_EQ(question.value(QStringLiteral("passage")), QStringLiteral("Read me."));
    // The answer stays on the server until the reveal.
    EXPECT_FALSE(question.contains(QStringLiteral("correctValue")));
    EXPECT_FALSE(question.contains(QStringLiteral("correctOptionIds")));
    // Compares the whole object, so an answer with a number must still carry an empty option list
    // and no further keys.
    EXPECT_EQ(snapshot.value(QStringLiteral("myAnswer")),
        QJsonObject({{QStringLiteral("optionIds"), QJsonArray()}, {QStringLiteral("numeric"), 20}}));
    // Points count once a question is revealed.
    EXPECT_EQ(snapshot.value(QStringLiteral("score")), 0);
    EXPECT_TRUE(snapshot.value(QStringLiteral("revealed")).isNull());

    ASSERT_TRUE(run.reveal());
    snapshot = run.snapshotFor(kAshaId, kQuizStart + 30'000);
    EXPECT_EQ(snapshot.value(QStringLiteral("questionState")), QStringLiteral("REVEALED"));
    EXPECT_EQ(snapshot.value(QStringLiteral("score")), 4);
    EXPECT_EQ(
        snapshot.value(QStringLiteral("revealed")).toObject().value(QStringLiteral("correctValue")), 20);

    ASSERT_TRUE(run.finish());
    snapshot = run.snapshotFor(kAshaId, kQuizStart + 40'000);
    EXPECT_EQ(snapshot.value(QStringLiteral("status")), QStringLiteral("FINISHED"));
    // Only the number question was answered, so its 4 marks are the whole result.
    EXPECT_EQ(snapshot.value(QStringLiteral("finished")).toObject().value(QStringLiteral("points")), 4);
    // Joining again once it ended still shows the result; a newcomer is turned away.
    EXPECT_NO_THROW(run.join(kAshaId));
    try {
        run.join(kRohanId);
        ADD_FAILURE() << "joined an ended test";
    } catch (const LiveTestRefusal &refusal) {
        EXPECT_EQ(refusal.text(), QStringLiteral("This live test has ended."));
    }
}

// A step that does not apply returns false and does not throw, and it leaves the run usable: the
// refused calls at the top do not stop the first question from opening.
TEST(LiveTestSession, TakesOnlyTheTeachersStepsThatApply)
{
    LiveTestSession run = quizRun();
    EXPECT_FALSE(run.lock());
    EXPECT_FALSE(run.reveal());
    EXPECT_TRUE(run.openNext(kQuizStart));
    EXPECT_FALSE(run.openNext(kQuizStart)); // the question is still open
    // Locking works once per open question. The reveal that follows is accepted from the locked
    // state, just as other tests reveal straight from the open one.
    EXPECT_TRUE(run.lock());
    EXPECT_FALSE(run.lock());
    EXPECT_TRUE(run.reveal());
    EXPECT_FALSE(run.reveal());
    // Cancelling is final: opening, finishing and cancelling again are all turned down, and the
    // status stays Cancelled.
    EXPECT_TRUE(run.cancel());
    EXPECT_FALSE(run.openNext(kQuizStart));
    EXPECT_FALSE(run.finish());
    EXPECT_FALSE(run.cancel());
    EXPECT_EQ(run.status(), LiveTestSession::Status::Cancelled);
}

} // namespace
