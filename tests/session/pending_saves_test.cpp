// The saves the end of the program waits for: each counts until it ends,
// well or not, and the last one to end says so once.
#include "session/pending_saves.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

namespace {

// Holds a save until the test lets it end: no clock decides.
class SaveGate : public QObject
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

enum class SaveEnd { Well, Failure, OtherFailure };

QCoro::Task<> saveAtGate(SaveGate &gate, SaveEnd end)
{
    co_await qCoro(&gate, &SaveGate::opened);
    if (end == SaveEnd::Failure)
        throw std::runtime_error("offline");
    if (end == SaveEnd::OtherFailure)
        throw 42;
}

QCoro::Task<> savedAlready()
{
    co_return;
}

} // namespace

TEST(PendingSaves, EachSaveCountsUntilItEndsWellOrNotAndTheLastOneSettles)
{
    for (const SaveEnd last : {SaveEnd::Well, SaveEnd::Failure, SaveEnd::OtherFailure}) {
        PendingSaves saves;
        QSignalSpy settled(&saves, &PendingSaves::settled);
        SaveGate first;
        SaveGate second;
        saves.track(saveAtGate(first, SaveEnd::Failure));
        saves.track(saveAtGate(second, last));
        EXPECT_EQ(saves.count(), 2);

        first.open();
        EXPECT_EQ(saves.count(), 1);
        EXPECT_TRUE(settled.isEmpty());
        second.open();
        EXPECT_EQ(saves.count(), 0) << int(last);
        EXPECT_EQ(settled.size(), 1) << int(last);
    }
}

TEST(PendingSaves, ASaveThatHasEndedBeforeItIsHandedInCountsNoMore)
{
    PendingSaves saves;
    saves.track(savedAlready());
    EXPECT_EQ(saves.count(), 0);
}

TEST(PendingSaves, ASaveThatEndsAfterTheTrackerIsGoneTouchesNothing)
{
    SaveGate gate;
    {
        PendingSaves saves;
        saves.track(saveAtGate(gate, SaveEnd::Well));
        EXPECT_EQ(saves.count(), 1);
    }
    gate.open();
}

#include "pending_saves_test.moc"
