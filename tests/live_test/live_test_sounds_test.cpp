/*
 * Checks that live test sounds are played through players made on first use, kept for later plays,
 * paused by stop() and released by dispose(). Fake players write each request into a shared
 * Journal, and the tests compare its steps with the expected order. The Journal can also name
 * assets that fail, which shows that a failure ends in the log and not at the caller.
 */
#include "live_test/live_test_sounds.h"

#include "await_task.h"
#include "live_test_log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// What the players were asked, in order: "<asset> <step>".
struct Journal
{
    QStringList steps;
    // Assets whose loading, or whose playing, fails.
    QStringList unloadable;
    // Both failure lists hold whole asset paths, while `steps` shows just the file name.
    QStringList unplayable;
};

class FakeSoundPlayer : public SoundPlayer
{
public:
    FakeSoundPlayer(Journal &journal, QString asset) : m_journal(journal), m_asset(std::move(asset))
    {
        step(u"make"_s);
    }

    QCoro::Task<> initialise() override
    {
        // Noted before the failure is raised, so an attempt that fails still leaves its step.
        step(u"load"_s);
        if (m_journal.unloadable.contains(m_asset))
            throw std::runtime_error("no such file");
        // Makes the function a coroutine, so an exception thrown above is kept in the task and
        // raised where the task is awaited.
        co_return;
    }
    QCoro::Task<> playFromStart() override
    {
        step(u"play from 0"_s);
        if (m_journal.unplayable.contains(m_asset))
            throw std::runtime_error("no audio output");
        co_return;
    }
    void pause() override { step(u"pause"_s); }
    QCoro::Task<> release() override
    {
        step(u"release"_s);
        co_return;
    }

private:
    // The part after the last slash is kept: "assets/sounds/ding.wav" is noted as "ding.wav".
    void step(const QString &what) { m_journal.steps.append(m_asset.section(u'/', -1) + u' ' + what); }

    // Held by reference, so the journal has to outlive the player.
    Journal &m_journal;
    QString m_asset;
};

// The factory keeps a reference to `journal` as well. The tests declare the journal before the
// sounds, so it is destroyed after them.
AssetLiveTestSounds soundsOver(Journal &journal)
{
    return AssetLiveTestSounds(
        [&journal](const QString &asset) { return std::make_unique<FakeSoundPlayer>(journal, asset); });
}

} // namespace

TEST(LiveTestSounds, EachSoundGetsOnePlayerThatStartsOverAtEveryPlay)
{
    const struct
    {
        LiveTestSound sound;
        QString file;
    } cases[] = {{LiveTestSound::Ding, u"ding.wav"_s}, {LiveTestSound::DrumRoll, u"drumroll.wav"_s},
        {LiveTestSound::Applause, u"applause.wav"_s}};
    for (const auto &c : cases) {
        Journal journal;
        AssetLiveTestSounds sounds = soundsOver(journal);
        qvtest::awaitTask(sounds.play(c.sound));
        // The second play must add nothing but "play from 0": the player is neither made nor
        // loaded again.
        qvtest::awaitTask(sounds.play(c.sound));
        EXPECT_EQ(journal.steps,
            (QStringList{c.file + u" make"_s, c.file + u" load"_s, c.file + u" play from 0"_s,
                c.file + u" play from 0"_s}));
        EXPECT_EQ(sounds.players(), 1u);
    }
}

TEST(LiveTestSounds, StopPausesEveryPlayerAndDisposeReleasesThemAll)
{
    Journal journal;
    AssetLiveTestSounds sounds = soundsOver(journal);
    qvtest::awaitTask(sounds.play(LiveTestSound::Ding));
    qvtest::awaitTask(sounds.play(LiveTestSound::Applause));
    journal.steps.clear();

    qvtest::awaitTask(sounds.stop());
    EXPECT_EQ(journal.steps, (QStringList{u"ding.wav pause"_s, u"applause.wav pause"_s}));
    journal.steps.clear();

    qvtest::awaitTask(sounds.dispose());
    EXPECT_EQ(journal.steps, (QStringList{u"ding.wav release"_s, u"applause.wav release"_s}));
    EXPECT_EQ(sounds.players(), 0u);
    journal.steps.clear();

    // Nothing is left to stop, and a later play starts a player anew.
    qvtest::awaitTask(sounds.stop());
    // The steps were cleared before stop(), so a list that begins with "make" also proves that
    // stop() asked nothing of the released players.
    qvtest::awaitTask(sounds.play(LiveTestSound::Ding));
    EXPECT_EQ(
        journal.steps, (QStringList{u"ding.wav make"_s, u"ding.wav load"_s, u"ding.wav play from 0"_s}));
}

TEST(LiveTestSounds, AFailureIsLoggedAndTheSameSoundIsTriedAgainNextTime)
{
    // `loads` false makes loading fail, true lets it load and makes playing fail. Either way one
    // line is logged, with the sound's name and the exception's text.
    const struct
    {
        bool loads;
        QString line;
    } cases[] = {{false, u"Live test sound drumRoll: no such file"_s},
        {true, u"Live test sound drumRoll: no audio output"_s}};
    for (const auto &c : cases) {
        Journal journal;
        (c.loads ? journal.unplayable : journal.unloadable).append(u"assets/sounds/drumroll.wav"_s);
        AssetLiveTestSounds sounds = soundsOver(journal);
        qvtest::LiveTestLog log;
        EXPECT_NO_THROW(qvtest::awaitTask(sounds.play(LiveTestSound::DrumRoll)));
        EXPECT_EQ(log.lines(), QStringList{c.line});
        // The player stays; the next play only plays it.
        journal.steps.clear();
        // After a failed load this play succeeds, since just the loading was set to fail; after a
        // failed play it fails again and still must not throw.
        EXPECT_NO_THROW(qvtest::awaitTask(sounds.play(LiveTestSound::DrumRoll)));
        EXPECT_EQ(journal.steps, QStringList{u"drumroll.wav play from 0"_s});
        EXPECT_EQ(sounds.players(), 1u);
    }
}
