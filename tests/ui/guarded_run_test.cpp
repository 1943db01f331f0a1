/*
 * Checks that a GuardedRun raises its owner's flag or counter when it is built, lowers it once
 * however the coroutine ends, and leaves the owner alone if it was destroyed during the wait. The
 * coroutines run at once up to their first wait, so a test can look at the raised flag right after
 * the call. It then opens a RunGate, which resumes the coroutine and lets it finish before open()
 * returns. Results come back through the owner's fields and, where the test needs more, through
 * RunSeen.
 */
#include "api/remote_exceptions.h"
#include "await_task.h"
#include "ui/guarded_run.h"

#include <QCoreApplication>
#include <QObject>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using qv::GuardedRun;

// What a run works for: a busy flag, a count of runs and the signal that
// tells a change (a plain function stands in for it).
struct RunOwner : QObject
{
    bool busy = false;
    int running = 0;
    int changes = 0;
    void changed() { ++changes; }
};

// Holds a coroutine until the test opens it: the test decides when the
// awaited work ends, with no clock.
class RunGate : public QObject
{
    Q_OBJECT

public:
    // QCoro resumes a signal's awaiter from the event loop.
    void open()
    {
        // The gate keeps no state: a coroutine that starts to wait after this signal stays held
        // until the next one.
        Q_EMIT opened();
        QCoreApplication::processEvents();
    }

Q_SIGNALS:
    void opened();
};

QCoro::Task<> waitAtGate(RunGate &gate, bool fail = false)
{
    co_await qCoro(&gate, &RunGate::opened);
    if (fail)
        throw qv::NetworkException(u"down"_s);
}

// What a run saw after its wait.
struct RunSeen
{
    // Tells a coroutine that reached its end from one still held; without it, the false values
    // expected for a lost owner would also pass if nothing had run.
    bool finished = false;
    bool alive = false;
    bool ended = false;
    std::exception_ptr failure;
};

// After the wait the worker pointer may dangle, so from there on only the run is asked about it.
QCoro::Task<> guardedSave(RunOwner *worker, RunGate &gate, RunSeen &seen, bool fail = false)
{
    GuardedRun run(worker, &RunOwner::busy, &RunOwner::changed);
    QCoro::Task<> waiting = waitAtGate(gate, fail);
    // A failure is returned as a pointer, null on success, so the lines below run in both cases.
    seen.failure = co_await run.attempt(std::move(waiting));
    seen.alive = run.alive();
    seen.ended = run.end();
    // A second end() must change nothing; the tests see that in a change count of 2, one for
    // raising and one for lowering.
    run.end();
    seen.finished = true;
}

TEST(GuardedRun, RaisesTheBusyFlagForTheWaitAndLowersItOnce)
{
    RunOwner worker;
    RunGate gate;
    RunSeen seen;
    QCoro::Task<> saving = guardedSave(&worker, gate, seen);
    EXPECT_TRUE(worker.busy);
    EXPECT_EQ(worker.changes, 1);
    gate.open();
    EXPECT_TRUE(seen.finished);
    EXPECT_TRUE(seen.alive);
    EXPECT_TRUE(seen.ended);
    EXPECT_FALSE(seen.failure);
    EXPECT_FALSE(worker.busy);
    EXPECT_EQ(worker.changes, 2);
}

TEST(GuardedRun, TouchesNothingWhenTheOwnerWentDuringTheWait)
{
    auto worker = std::make_unique<RunOwner>();
    RunGate gate;
    RunSeen seen;
    QCoro::Task<> saving = guardedSave(worker.get(), gate, seen);
    // The coroutine is suspended at the gate here, with its run still holding on to the owner.
    worker.reset();
    gate.open();
    EXPECT_TRUE(seen.finished);
    EXPECT_FALSE(seen.alive);
    EXPECT_FALSE(seen.ended);
}

TEST(GuardedRun, HandsBackTheFailureInsteadOfThrowing)
{
    RunOwner worker;
    RunGate gate;
    RunSeen seen;
    QCoro::Task<> saving = guardedSave(&worker, gate, seen, true);
    gate.open();
    EXPECT_TRUE(seen.finished);
    ASSERT_TRUE(seen.failure);
    EXPECT_THROW(std::rethrow_exception(seen.failure), qv::NetworkException);
    EXPECT_FALSE(worker.busy);
    EXPECT_EQ(worker.changes, 2);

    // Work that fails before it starts a task fails the same way.
    auto refusing = []() -> QCoro::Task<> { throw qv::NetworkException(u"down"_s); };
    // The refusing lambda has no co_await or co_return, so it is a plain function that throws at
    // the call, before any task exists. It is handed over uncalled, so that the throw happens
    // inside attempt().
    const std::exception_ptr refused = qvtest::awaitTask(GuardedRun<>::attempt(refusing));
    EXPECT_THROW(std::rethrow_exception(refused), qv::NetworkException);
}

TEST(GuardedRun, EndsAsItLeavesEarlyOrThrows)
{
    RunOwner worker;
    RunGate gate;
    // Neither path calls end(): the run's destructor has to lower the flag, both on a normal
    // return and when the exception unwinds the coroutine.
    auto leaving = [&](bool fail) -> QCoro::Task<> {
        GuardedRun run(&worker, &RunOwner::busy, &RunOwner::changed);
        co_await qCoro(&gate, &RunGate::opened);
        if (fail)
            throw qv::NetworkException(u"down"_s);
    };
    for (const bool fail : {false, true}) {
        // Both passes share one owner, so the count starts afresh for each.
        worker.changes = 0;
        QCoro::Task<> running = leaving(fail);
        EXPECT_TRUE(worker.busy);
        gate.open();
        EXPECT_FALSE(worker.busy) << fail;
        EXPECT_EQ(worker.changes, 2) << fail;
    }
}

TEST(GuardedRun, CountsRunsInFlight)
{
    RunOwner worker;
    RunGate first;
    RunGate second;
    auto counted = [&worker](RunGate &gate) -> QCoro::Task<> {
        GuardedRun run(&worker, &RunOwner::running, &RunOwner::changed);
        co_await qCoro(&gate, &RunGate::opened);
        run.end();
    };
    QCoro::Task<> one = counted(first);
    QCoro::Task<> two = counted(second);
    // With an int member the runs add up instead of sharing one flag, and each takes away only its
    // own share. Two runs with two changes each make the 4 below.
    EXPECT_EQ(worker.running, 2);
    first.open();
    EXPECT_EQ(worker.running, 1);
    second.open();
    EXPECT_EQ(worker.running, 0);
    EXPECT_EQ(worker.changes, 4);
}

TEST(GuardedRun, RaisesAFlagWithoutASignalQuietly)
{
    RunOwner worker;
    RunGate gate;
    auto quiet = [&]() -> QCoro::Task<> {
        GuardedRun run(&worker, &RunOwner::busy);
        co_await qCoro(&gate, &RunGate::opened);
    };
    QCoro::Task<> running = quiet();
    EXPECT_TRUE(worker.busy);
    gate.open();
    EXPECT_FALSE(worker.busy);
    EXPECT_EQ(worker.changes, 0);
}

TEST(GuardedRun, WithoutAFlagGuardsTheLifeOnly)
{
    auto worker = std::make_unique<RunOwner>();
    RunGate gate;
    std::optional<bool> ended;
    auto guarded = [&]() -> QCoro::Task<> {
        GuardedRun run(worker.get());
        co_await qCoro(&gate, &RunGate::opened);
        ended = run.end();
    };
    QCoro::Task<> running = guarded();
    EXPECT_EQ(worker->changes, 0);
    worker.reset();
    gate.open();
    // The optional stays empty until the coroutine gets past its wait, so this also fails if it
    // never resumed.
    EXPECT_EQ(ended, false);
}

} // namespace

#include "guarded_run_test.moc"
