// The attempt's autosave, countdown and submits against a loopback backend,
// on a clock moved by hand.
#include "api/study_api.h"
#include "attempt_backend.h"
#include "await_task.h"
#include "eventually.h"
#include "features/exams/attempt_controller.h"
#include "print_qstring.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

using Answer = FixtureServer::Answer;

class AttemptAutosave : public ::testing::Test
{
protected:
    AttemptAutosave() { backend.setQuestions(4, {u"q4"_s}); }

    ~AttemptAutosave() override
    {
        if (controller)
            controller->dispose();
    }

    AttemptController &started()
    {
        GraphqlClient::Options options;
        options.token = u"token"_s;
        options.clock = &clock.server;
        api = StudyApi::create(GraphqlClient(AppConfig(backend.server.baseUrl()), network, options));
        controller = new AttemptController({api, &clock}, u"t1"_s);
        awaitTask(controller->start());
        EXPECT_TRUE(controller->session().has_value());
        return *controller;
    }

    // The answers each save request carried, as question id → chosen option
    // or numeric value.
    QList<QStringList> savedBatches() const
    {
        QList<QStringList> batches;
        for (const FixtureServer::Request &request : backend.sent(u"Quorvel_tutorSaveAnswers"_s)) {
            QStringList batch;
            for (const QJsonValue &answer :
                request.json().value(u"variables").toObject().value(u"answers").toArray())
                batch.append(answer.toObject().value(u"questionId").toString());
            batches.append(batch);
        }
        return batches;
    }

    bool settledAs(AttemptController::SaveStatus status)
    {
        return eventually([&] { return controller->saveStatus() == status && !saving(); });
    }
    bool saving() const { return controller->saveStatus() == AttemptController::SaveStatus::Saving; }

    // Moves the clock on a second at a time; after each second, the request
    // it started (a save, a submit) ends before the clock moves again, as
    // the backend's answers take no time on this clock.
    void pass(std::chrono::milliseconds span)
    {
        while (span > 0ms) {
            const std::chrono::milliseconds step = std::min<std::chrono::milliseconds>(span, 1s);
            clock.advance(step);
            span -= step;
            EXPECT_TRUE(eventually([&] { return !controller || (!saving() && !controller->submitting()); }));
        }
    }

    ManualAttemptClock clock;
    AttemptBackend backend{clock};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api;
    QPointer<AttemptController> controller;
};

TEST_F(AttemptAutosave, CountdownRunsOnTheBackendClockAndHandsInOnceWhenTimeIsUp)
{
    // The backend's clock is two hours ahead of this machine's.
    backend.skew = 2h;
    backend.setDeadlineIn(5s);
    AttemptController &attempt = started();
    EXPECT_EQ(attempt.remainingSeconds(), 5);

    // A second that changes only the time left says so alone: what shows
    // only the time redraws.
    QSignalSpy ticked(&attempt, &AttemptController::ticked);
    QSignalSpy changed(&attempt, &AttemptController::changed);
    pass(3s);
    EXPECT_EQ(attempt.remainingSeconds(), 2);
    EXPECT_EQ(ticked.count(), 3);
    EXPECT_EQ(changed.count(), 0);
    pass(1900ms);
    // Less than a whole second left reads as none.
    EXPECT_EQ(attempt.remainingSeconds(), 0);
    EXPECT_TRUE(backend.sent(u"Quorvel_tutorSubmitAttempt"_s).isEmpty());

    // The next tick hands in; the ticks after it send nothing more.
    pass(1s);
    ASSERT_TRUE(eventually([&] { return attempt.summary().has_value(); }));
    EXPECT_TRUE(attempt.wasTimeUp());
    pass(30s);
    EXPECT_EQ(backend.sent(u"Quorvel_tutorSubmitAttempt"_s).size(), 1);
}

TEST_F(AttemptAutosave, TypingWaitsForAPauseAndOneSaveRunsAtATime)
{
    AttemptController &attempt = started();

    // Three keystrokes 200 ms apart: one save, 700 ms after the last.
    for (const QString &typed : {u"1"_s, u"12"_s, u"12,5"_s}) {
        attempt.setNumber(u"q4"_s, typed);
        pass(200ms);
    }
    EXPECT_TRUE(backend.sent(u"Quorvel_tutorSaveAnswers"_s).isEmpty());
    pass(500ms);
    ASSERT_TRUE(settledAs(AttemptController::SaveStatus::Saved));
    ASSERT_EQ(backend.arrived.size(), 1);
    EXPECT_EQ(backend.arrived.first().value(u"numericValue").toDouble(), 12.5);

    // A choice saves at once; the two made while it runs go out together in
    // one request after it.
    attempt.choose(u"q1"_s, u"a"_s);
    attempt.choose(u"q2"_s, u"b"_s);
    attempt.choose(u"q3"_s, u"c"_s);
    ASSERT_TRUE(eventually([&] { return savedBatches().size() == 3 && !saving(); }));
    EXPECT_EQ(savedBatches().at(1), QStringList{u"q1"_s});
    EXPECT_EQ(savedBatches().at(2), (QStringList{u"q2"_s, u"q3"_s}));
    EXPECT_EQ(attempt.saveStatus(), AttemptController::SaveStatus::Saved);
}

TEST_F(AttemptAutosave, FailedSavesStayPendingUntilTheRetrySendsThem)
{
    const QList<Answer> failures{
        Answer::close(), Answer::raw(503, "busy"), Answer::raw(401, "{}"), Answer::raw(200, "not json")};
    for (const Answer &failure : failures) {
        backend.kept.clear();
        AttemptController &attempt = started();
        backend.saveFault = [&](const QJsonObject &) { return std::optional(failure); };
        attempt.choose(u"q1"_s, u"b"_s);
        ASSERT_TRUE(settledAs(AttemptController::SaveStatus::Failed));
        EXPECT_EQ(attempt.unsavedCount(), 1);
        // Nothing pending may pass for saved.
        EXPECT_FALSE(awaitTask(attempt.flush()));
        EXPECT_FALSE(backend.kept.contains(u"q1"_s));

        backend.saveFault = nullptr;
        pass(10s);
        ASSERT_TRUE(settledAs(AttemptController::SaveStatus::Saved));
        EXPECT_EQ(backend.kept.value(u"q1"_s).value(u"selectedOptionIds").toArray(), QJsonArray{u"b"_s});
        EXPECT_EQ(attempt.unsavedCount(), 0);
        controller->dispose();
    }
}

TEST_F(AttemptAutosave, ARefusedSaveExcusesOnlyTheRefusedAnswersAtSubmit)
{
    AttemptController &attempt = started();
    backend.saveFault = [](const QJsonObject &variables) -> std::optional<Answer> {
        if (variables.value(u"answers").toArray().first().toObject().value(u"questionId").toString() == u"q1")
            return Answer::businessError(u"That option is closed."_s, u"Quorvel_tutorSaveAnswers"_s);
        return std::nullopt;
    };
    attempt.choose(u"q1"_s, u"a"_s);
    ASSERT_TRUE(settledAs(AttemptController::SaveStatus::Failed));
    EXPECT_EQ(attempt.saveMessage(), u"That option is closed."_s);

    // A later answer fails for want of a connection: the submit must not go
    // on without it.
    backend.saveFault = [](const QJsonObject &) { return std::optional(Answer::raw(503, "busy")); };
    attempt.choose(u"q2"_s, u"c"_s);
    ASSERT_TRUE(settledAs(AttemptController::SaveStatus::Failed));
    try {
        awaitTask(attempt.submit());
        FAIL() << "handed in with an answer unsaved";
    } catch (const NetworkException &error) {
        EXPECT_EQ(error.cause(), u"answers not saved"_s);
    }
    EXPECT_TRUE(backend.sent(u"Quorvel_tutorSubmitAttempt"_s).isEmpty());
    EXPECT_EQ(attempt.unsavedCount(), 2);

    // Once the connection is back, the submit saves q2 first; the refused
    // q1 does not hold it up.
    backend.saveFault = nullptr;
    const AttemptSummary summary = awaitTask(attempt.submit());
    EXPECT_EQ(summary.attemptId, u"att-1"_s);
    ASSERT_TRUE(backend.keptAtSubmit.has_value());
    EXPECT_TRUE(backend.keptAtSubmit->contains(u"q2"_s));
    EXPECT_FALSE(backend.keptAtSubmit->contains(u"q1"_s));
}

TEST_F(AttemptAutosave, ARefusedTimeUpSubmitReadsTheAttemptInsteadOfRepeating)
{
    backend.setDeadlineIn(2s);
    backend.submitFault = [] {
        return std::optional(
            Answer::businessError(u"The attempt has ended."_s, u"Quorvel_tutorSubmitAttempt"_s));
    };

    // Still open there: the student is told, and no further submit goes.
    {
        AttemptController &attempt = started();
        pass(3s);
        ASSERT_TRUE(eventually([&] { return attempt.timeUpRefusal().has_value(); }));
        EXPECT_EQ(*attempt.timeUpRefusal(), u"The attempt has ended."_s);
        pass(60s);
        EXPECT_EQ(backend.sent(u"Quorvel_tutorSubmitAttempt"_s).size(), 1);
        EXPECT_FALSE(attempt.summary().has_value());
        controller->dispose();
    }

    // Handed in there already: that is the attempt's summary.
    backend.server.clearRequests();
    backend.attemptState = u"SUBMITTED"_s;
    backend.setDeadlineIn(2s);
    AttemptController &attempt = started();
    pass(3s);
    ASSERT_TRUE(eventually([&] { return attempt.summary().has_value(); }));
    EXPECT_TRUE(attempt.wasTimeUp());
    EXPECT_EQ(backend.sent(u"Quorvel_tutorSubmitAttempt"_s).size(), 1);
}

TEST_F(AttemptAutosave, ATimeUpSubmitWithoutAConnectionBacksOff)
{
    backend.setDeadlineIn(1s);
    backend.submitFault = [] { return std::optional(Answer::raw(503, "busy")); };
    AttemptController &attempt = started();
    for (int second = 0; second < 20; ++second) {
        pass(1s);
        ASSERT_TRUE(eventually([&] { return !attempt.submitting(); }));
    }
    // Tries after 1, 2, 4 and 8 s, not one every second.
    const qsizetype tries = backend.sent(u"Quorvel_tutorSubmitAttempt"_s).size();
    EXPECT_GE(tries, 4);
    EXPECT_LE(tries, 5);

    backend.submitFault = nullptr;
    pass(30s);
    ASSERT_TRUE(eventually([&] { return attempt.summary().has_value(); }));
    EXPECT_TRUE(attempt.wasTimeUp());
}

TEST_F(AttemptAutosave, SecondsPerQuestionCountOnTheBackendClockAndNotWhileHidden)
{
    AttemptController &attempt = started();
    pass(3s);
    attempt.go(1);
    attempt.pauseTiming();
    pass(60s);
    attempt.resumeTiming();
    pass(1s);
    ASSERT_TRUE(
        eventually([&] { return !backend.sent(u"Quorvel_tutorSaveAnswers"_s).isEmpty() && !saving(); }));
    // The retry 10 s after the start sent q1's three seconds; the one at
    // 70 s adds q2's seven since the app came back (the hidden minute does
    // not count). q3 and q4, never seen, are never sent.
    pass(10s);
    ASSERT_TRUE(
        eventually([&] { return backend.sent(u"Quorvel_tutorSaveAnswers"_s).size() == 2 && !saving(); }));
    const QJsonArray times = backend.sent(u"Quorvel_tutorSaveAnswers"_s)
                                 .last()
                                 .json()
                                 .value(u"variables")
                                 .toObject()
                                 .value(u"times")
                                 .toArray();
    EXPECT_EQ(times,
        (QJsonArray{QJsonObject{{u"questionId"_s, u"q1"_s}, {u"seconds"_s, 3}},
            QJsonObject{{u"questionId"_s, u"q2"_s}, {u"seconds"_s, 7}}}));
}

TEST_F(AttemptAutosave, AnAnswerTypedJustBeforeClosingIsStillSent)
{
    AttemptController &attempt = started();
    attempt.setNumber(u"q4"_s, u"1,000"_s);
    pass(100ms);
    attempt.dispose();
    ASSERT_TRUE(eventually([&] { return backend.kept.contains(u"q4"_s); }));
    EXPECT_EQ(backend.kept.value(u"q4"_s).value(u"numericValue").toDouble(), 1000);
    // It deletes itself once the save has ended.
    ASSERT_TRUE(eventually([&] { return controller.isNull(); }));
}

// 60 answers, some changed again, while three saves in ten fail (a dropped
// connection or a 503): every answer reaches the backend before the submit,
// and no answer goes out with an older value after a newer one.
TEST_F(AttemptAutosave, EveryAnswerArrivesThroughFailingSaves)
{
    backend.setQuestions(60);
    QRandomGenerator random(26);
    int faults = 0;
    backend.saveFault = [&](const QJsonObject &) -> std::optional<Answer> {
        const quint32 roll = random.bounded(100);
        faults += roll < 30 ? 1 : 0;
        if (roll < 15)
            return Answer::close();
        if (roll < 30)
            return Answer::raw(503, "busy");
        return std::nullopt;
    };
    AttemptController &attempt = started();

    // The options in the order each question was given them.
    QHash<QString, QStringList> given;
    const QStringList options{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 60; ++i) {
            if (round == 1 && i % 3 != 0)
                continue;
            const QString id = u"q%1"_s.arg(i);
            const QString option = options.at((i + round) % 4);
            attempt.choose(id, option);
            given[id].append(option);
            // Each choice goes out by itself (with whatever failed before).
            ASSERT_TRUE(eventually([&] { return !saving(); }));
            pass(1s);
        }
    }

    std::optional<AttemptSummary> summary;
    for (int tries = 0; tries < 100 && !summary; ++tries) {
        try {
            summary = awaitTask(attempt.submit());
        } catch (const NetworkException &) {
            pass(10s);
        }
    }
    ASSERT_TRUE(summary.has_value());
    ASSERT_TRUE(backend.keptAtSubmit.has_value());
    EXPECT_GE(faults, 15);
    EXPECT_GE(backend.sent(u"Quorvel_tutorSaveAnswers"_s).size(), 80);
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        EXPECT_EQ(backend.keptAtSubmit->value(it.key()).value(u"selectedOptionIds").toArray(),
            QJsonArray{it.value().last()})
            << it.key().toStdString();
    }
    // Per question, the values that arrived never step back to an earlier
    // one once a later one has arrived.
    QHash<QString, qsizetype> reached;
    for (const QJsonObject &answer : std::as_const(backend.arrived)) {
        const QString id = answer.value(u"questionId").toString();
        const QString option = answer.value(u"selectedOptionIds").toArray().first().toString();
        const qsizetype step = given.value(id).lastIndexOf(option);
        EXPECT_GE(step, reached.value(id, 0)) << id.toStdString();
        reached[id] = std::max(reached.value(id, 0), step);
    }
}

} // namespace
