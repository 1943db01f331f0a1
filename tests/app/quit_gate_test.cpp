// Closing the main window: the window goes at once, the app's hide runs, and
// the window closes for good only once the saves the hide started have ended
// or the bound has passed; the bound is moved by hand.
#include "quit_gate.h"
#include "session/app_lifecycle.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <QCoroSignal>

#include "eventually.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace qv;

namespace {

// Holds a save until the test lets it end.
class QuitSaveGate : public QObject
{
    Q_OBJECT

public:
    // QCoro resumes a signal's awaiter from the event loop.
    void open()
    {
        Q_EMIT opened();
        QCoreApplication::processEvents();
    }

Q_SIGNALS:
    void opened();
};

QCoro::Task<> saveBehind(QuitSaveGate &gate, bool fails)
{
    co_await qCoro(&gate, &QuitSaveGate::opened);
    if (fails)
        throw std::runtime_error("offline");
}

// A shown window whose app saves something behind `save` on every hide,
// with the gate's bound in the test's hands.
class QuitGateTest : public ::testing::Test
{
protected:
    QuitGateTest()
    {
        window.show();
        QObject::connect(&lifecycle, &AppLifecycle::hidden, [this] {
            ++hides;
            if (savesOnHide)
                lifecycle.saves().track(saveBehind(save, saveFails));
        });
    }

    void makeGate()
    {
        gate = std::make_unique<QuitGate>(
            window, lifecycle, [this](QObject *context, std::function<void()> passed) {
                ++boundsStarted;
                QObject::connect(&bound, &QuitSaveGate::opened, context, std::move(passed));
            });
    }

    QWindow window;
    AppLifecycle lifecycle;
    QuitSaveGate save;
    QuitSaveGate bound;
    bool savesOnHide = true;
    bool saveFails = false;
    int hides = 0;
    int boundsStarted = 0;
    std::unique_ptr<QuitGate> gate;
};

} // namespace

TEST_F(QuitGateTest, TheWindowGoesAtOnceAndClosesForGoodOnceTheSaveHasEndedWellOrNot)
{
    for (const bool fails : {false, true}) {
        saveFails = fails;
        hides = 0;
        boundsStarted = 0;
        window.show();
        lifecycle.setState(AppLifecycle::State::Resumed);
        makeGate();
        QSignalSpy finished(gate.get(), &QuitGate::finished);

        EXPECT_FALSE(window.close()) << fails;
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(lifecycle.state(), AppLifecycle::State::Hidden);
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(lifecycle.saves().count(), 1);
        // A second close while the save runs starts nothing new.
        EXPECT_FALSE(window.close());
        QCoreApplication::processEvents();
        EXPECT_TRUE(finished.isEmpty());
        EXPECT_EQ(hides, 1);

        save.open();
        ASSERT_TRUE(qvtest::eventually([&] { return !finished.isEmpty(); })) << fails;
        EXPECT_EQ(finished.size(), 1);
        EXPECT_TRUE(finished.first().first().toBool());
        EXPECT_FALSE(window.handle());
        EXPECT_EQ(boundsStarted, 1);
    }
}

TEST_F(QuitGateTest, TheBoundLeavesASaveThatHangsBehind)
{
    makeGate();
    QSignalSpy finished(gate.get(), &QuitGate::finished);
    EXPECT_FALSE(window.close());
    QCoreApplication::processEvents();
    EXPECT_EQ(boundsStarted, 1);
    EXPECT_TRUE(finished.isEmpty());

    bound.open();
    ASSERT_TRUE(qvtest::eventually([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(window.handle());
    EXPECT_EQ(lifecycle.saves().count(), 1);
    save.open();
    EXPECT_EQ(lifecycle.saves().count(), 0);
}

TEST_F(QuitGateTest, WithNothingToSaveTheWindowClosesAtOnce)
{
    savesOnHide = false;
    makeGate();
    QSignalSpy finished(gate.get(), &QuitGate::finished);
    EXPECT_FALSE(window.close());
    ASSERT_TRUE(qvtest::eventually([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(boundsStarted, 0);
    EXPECT_EQ(hides, 1);
}

TEST_F(QuitGateTest, AnEndWithoutACloseRunsTheHideAndWaitsForItsSaves)
{
    makeGate();
    // The save ends from the event loop that the wait runs.
    QTimer::singleShot(0, &save, &QuitSaveGate::opened);
    gate->finishNow();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(lifecycle.saves().count(), 0);
    // The close that follows goes through.
    EXPECT_TRUE(window.close());
}

#include "quit_gate_test.moc"
