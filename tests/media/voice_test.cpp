/*
 * Records a generated tone with the device recorder and plays a short WAV file with the device
 * player, both in real time, so the waits have time limits. The recording tests give the recorder
 * a temporary root, a clock they can move and a GStreamer source, then look into the folder it
 * makes during a recording and after a stop, a cancel or its destruction. The player test follows
 * position, state and the changed signal from before a file is opened until after dispose.
 */
#include "await_task.h"
#include "media/listening_player.h"
#include "media/media_errors.h"
#include "media/voice_recorder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

class VoiceRecording : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // The recorder's private folder under `root`, and the files in it.
    QDir privateFolder() const
    {
        // The test does not know the rest of the folder's name, so it looks for the prefix.
        const QStringList made = QDir(root.path()).entryList({u"quorvel-voice-*"_s}, QDir::Dirs);
        return made.isEmpty() ? QDir() : QDir(root.filePath(made.first()));
    }
    QStringList recordings() const { return privateFolder().entryList(QDir::Files); }
    // Waits until the recording in progress has some audio in its file
    // (about half a second at 64 kbit/s).
    bool recordedAWhile() const
    {
        // qWaitFor keeps the event loop running between polls. Each poll makes a new QFileInfo,
        // since one object caches the size it has read. After ten seconds the result is false,
        // which callers assert on.
        return QTest::qWaitFor(
            [&] {
                const QStringList files = recordings();
                return !files.isEmpty() && QFileInfo(privateFolder().filePath(files.first())).size() > 4000;
            },
            10000);
    }

    QTemporaryDir root;
    // The clock in the options reads this member at each call, so a test can change it after the
    // recorder is built.
    qint64 moment = 1'700'000'000'000;
    // GStreamer's test audio source in place of a microphone: a tone, in
    // real time.
    DeviceVoiceRecorder::Options options{
        root.path(), [this] { return moment; }, u"audiotestsrc is-live=true wave=sine"_s};
};

// Follows two recordings on one recorder, one stopped and one cancelled. The mask 0x0077 in the
// permission check covers the read, write and execute bits of group and others in QFileDevice's
// flags.
TEST_F(VoiceRecording, AStoppedRecordingIsTheAnswerClipAndLeavesNoFile)
{
    DeviceVoiceRecorder recorder(options);
    EXPECT_TRUE(awaitTask(recorder.allowed()));
    // A stop with no recording in progress gives nothing and does not throw.
    EXPECT_EQ(awaitTask(recorder.stop()), std::nullopt);

    awaitTask(recorder.start());
    ASSERT_TRUE(recordedAWhile());
    EXPECT_EQ(recordings(), QStringList{u"ielts-1700000000000.m4a"_s});
    // Only this user may look into the folder.
    EXPECT_EQ(QFileInfo(privateFolder().path()).permissions() & 0x0077, QFileDevice::Permissions());
    // The clip carries the audio as bytes in memory, which is why its file can be gone afterwards.
    const std::optional<RecordedClip> clip = awaitTask(recorder.stop());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, u"answer.m4a"_s);
    // An MPEG-4 file whose audio is AAC ("mp4a").
    EXPECT_EQ(clip->bytes.mid(4, 4), "ftyp");
    EXPECT_TRUE(clip->bytes.contains("mp4a"));
    EXPECT_TRUE(recordings().isEmpty());

    // A second recording takes the new moment's name and is gone after a
    // cancel too.
    moment += 1500;
    awaitTask(recorder.start());
    ASSERT_TRUE(recordedAWhile());
    // The name follows the moved clock, so the time is asked for at each start and not once at
    // construction.
    EXPECT_EQ(recordings(), QStringList{u"ielts-1700000001500.m4a"_s});
    awaitTask(recorder.cancel());
    EXPECT_TRUE(recordings().isEmpty());
    EXPECT_EQ(awaitTask(recorder.stop()), std::nullopt);
}

TEST_F(VoiceRecording, TheFolderGoesWithTheRecorderEvenMidRecording)
{
    auto recorder = std::make_unique<DeviceVoiceRecorder>(options);
    awaitTask(recorder->start());
    ASSERT_TRUE(recordedAWhile());
    // Noted before the reset, because the folder could not be found by its prefix once it is gone.
    const QString folder = privateFolder().path();
    recorder.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(VoiceRecording, ASourceThatCannotStartFailsTheStartAndLeavesNothing)
{
    // Two ways to fail: the first names an element that does not exist, so no pipeline can be
    // built from it; the second is made of real elements but cannot open its file when started.
    for (const QString &source :
        {u"no_such_source"_s, u"filesrc location=/nonexistent/voice.wav ! wavparse"_s}) {
        DeviceVoiceRecorder recorder({root.path(), {}, source});
        EXPECT_THROW(awaitTask(recorder.start()), MediaDeviceFailure) << source.toStdString();
        EXPECT_TRUE(recordings().isEmpty());
        EXPECT_EQ(awaitTask(recorder.stop()), std::nullopt);
    }
}

// One second of silence as a WAV file (16-bit mono at 8000 Hz).
QByteArray silence()
{
    const quint32 samples = 8000;
    // The length is given because the text contains zero bytes. The four after "RIFF" hold the
    // total size, which is filled in last.
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    QByteArray format(16, '\0');
    // PCM, one channel, 8000 samples a second, 16000 bytes a second (8000 × 2), 2 bytes a sample
    // frame and 16 bits a sample.
    qToLittleEndian<quint16>(1, format.data());
    qToLittleEndian<quint16>(1, format.data() + 2);
    qToLittleEndian<quint32>(8000, format.data() + 4);
    qToLittleEndian<quint32>(16000, format.data() + 8);
    qToLittleEndian<quint16>(2, format.data() + 12);
    qToLittleEndian<quint16>(16, format.data() + 14);
    wav += QByteArray::fromHex("10000000") + format + "data" + QByteArray(4, '\0');
    // Has to be written while the length field is still the last four bytes, before the samples
    // are appended.
    qToLittleEndian<quint32>(samples * 2, wav.data() + wav.size() - 4);
    wav += QByteArray(int(samples * 2), '\0');
    // The RIFF size leaves out its own first 8 bytes: 44 of header and 16000 of samples make
    // 16044, so 16036 is stored.
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}

TEST(ListeningPlayer, PlaysFromAPositionAndTellsItsProgressUntilDisposed)
{
    QTemporaryDir folder;
    QFile audio(folder.filePath(u"section.wav"_s));
    ASSERT_TRUE(audio.open(QIODevice::WriteOnly));
    audio.write(silence());
    audio.close();

    DeviceListeningPlayer player;
    EXPECT_EQ(player.position(), 0ms);
    EXPECT_FALSE(player.playing());
    // With no file open, playFrom finishes without throwing and nothing plays.
    awaitTask(player.playFrom(500ms));
    EXPECT_FALSE(player.playing());

    QSignalSpy changes(&player, &ListeningAudioPlayer::changed);
    const std::chrono::milliseconds duration = awaitTask(player.open(QUrl::fromLocalFile(audio.fileName())));
    EXPECT_NEAR(double(duration.count()), 1000, 50);
    awaitTask(player.playFrom(600ms));
    // Checked right after the await, so the jump to 600 ms has to be done when the task ends.
    EXPECT_GE(player.position(), 600ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.playing(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.completed(); }, 10000));
    EXPECT_FALSE(player.playing());
    // At the end the position stays near the end instead of going back to zero.
    EXPECT_GE(player.position(), 900ms);
    EXPECT_GT(changes.size(), 2);

    awaitTask(player.dispose());
    // The count is taken after dispose; the wait below gives late signals time to arrive, and none
    // may.
    const qsizetype told = changes.size();
    awaitTask(player.playFrom(0ms));
    QTest::qWait(100);
    EXPECT_EQ(changes.size(), told);
    EXPECT_EQ(player.position(), 0ms);

    EXPECT_THROW(
        awaitTask(player.open(QUrl::fromLocalFile(folder.filePath(u"missing.wav"_s)))), MediaDeviceFailure);
}

} // namespace
