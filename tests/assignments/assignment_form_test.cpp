/*
 * Checks AssignmentForm without a window, network or microphone: picking pages, recording spoken
 * answers, uploading and handing in. The fixture gives the form callbacks that write down each
 * upload, message and hand-in, along with a fake picker, a fake recorder and a clock that moves
 * only when a test advances it. An action passes from the form through a fake and back into the
 * form's pages, and the tests compare both ends. The calls ending in Now return tasks that
 * awaitTask runs to their end, apart from startNow, which returns nothing to wait for.
 */
#include "../exams/manual_attempt_clock.h"
#include "api/remote_exceptions.h"
#include "await_task.h"
#include "fake_clock.h"
#include "features/assignments/assignment_form.h"
#include "features/assignments/assignment_page_texts.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "media/voice_recorder.h"
#include "print_qstring.h"

#include <QCoroSignal>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A coroutine that finishes at once with its own copy of the file, so changing `next` later does
// not touch a pick already made.
QCoro::Task<std::optional<PickedFile>> formTestPick(std::optional<PickedFile> file)
{
    co_return file;
}

// Answers each pick with `next` and notes which source was asked for, so a test can tell a refused
// file from a picker that was never opened.
class FormTestPicker : public MediaPicker
{
public:
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool camera, qint64 maxBytes) override
    {
        asked.append(camera ? u"camera"_s : u"gallery"_s);
        lastMax = maxBytes;
        return formTestPick(next);
    }
    QCoro::Task<std::optional<PickedFile>> pickPdf() override
    {
        asked.append(u"pdf"_s);
        return formTestPick(next);
    }

    // Not used up by a pick: three photos in a row are three pages with the same name and bytes,
    // told apart only by their upload ids.
    std::optional<PickedFile> next = PickedFile{"jpeg"_ba, u"page.jpg"_s};
    QStringList asked;
    // Set by photo picks only, as pickPdf is given no limit.
    qint64 lastMax = 0;
};

// Holds the recorder's start until the test lets it go.
class FormTestGate : public QObject
{
    Q_OBJECT

public:
    // While true, start() goes straight through. A test sets it to false before the recorder is
    // started, and release() sets it back before emitting, so a later start does not wait for a
    // signal that has already gone by.
    bool open = true;
    void release()
    {
        open = true;
        Q_EMIT opened(true);
    }

Q_SIGNALS:
    void opened(bool open);
};

// Stands in for the microphone. `running` turns true only once the gate lets start() pass, while
// `starts` has already gone up, so the two together show a start that is still pending.
class FormTestRecorder : public VoiceRecorder
{
public:
    QCoro::Task<bool> allowed() override { co_return permitted; }
    QCoro::Task<> start() override
    {
        // Counted before the wait, so a second start is noticed even while the first one is held.
        ++starts;
        if (!gate.open)
            co_await qCoro(&gate, &FormTestGate::opened);
        running = true;
    }
    QCoro::Task<std::optional<RecordedClip>> stop() override
    {
        running = false;
        // Numbers the clips from 1, so the first holds "aac-1" and a resend can be matched to its
        // recording. The form does not upload under the name given here but under one of its own,
        // such as recording-1.m4a.
        co_return RecordedClip{"aac-" + QByteArray::number(++clips), u"answer.m4a"_s};
    }
    QCoro::Task<> cancel() override
    {
        running = false;
        ++cancels;
        co_return;
    }

    bool permitted = true;
    int starts = 0;
    int clips = 0;
    int cancels = 0;
    bool running = false;
    FormTestGate gate;
};

struct FormTestUpload
{
    QString name;
    QByteArray bytes;
};

// An open assignment that takes both files and text. Tests switch off what they don't want; the id
// "a1" is the one expected back in `reloaded`.
MyAssignmentDetail formTestDetail()
{
    MyAssignmentDetail detail;
    detail.id = u"a1"_s;
    detail.canSubmit = true;
    detail.allowFiles = true;
    detail.allowText = true;
    return detail;
}

// A speaking task that takes neither files nor text, so recordings are the only pages. With `prep`
// at 0 a recording starts without a countdown.
MyAssignmentDetail formTestSpeaking(qint64 prep, qint64 speak)
{
    MyAssignmentDetail detail = formTestDetail();
    detail.allowFiles = false;
    detail.allowText = false;
    detail.ielts = IeltsTaskInfo{.task = u"SPEAKING_PART_2"_s,
        .minWords = 0,
        .speaking = true,
        .prepSeconds = prep,
        .speakSeconds = speak};
    return detail;
}

// The form is given the addresses of `clock` and `picker`, so both are declared before it and
// outlive it. The recorder is shared, which lets a test inspect it after a form is gone.
class AssignmentFormTest : public ::testing::Test
{
protected:
    AssignmentFormTest()
    {
        form.use({
            .upload = [this](QString, QByteArray bytes, QString name) -> QCoro::Task<AssignmentUpload> {
                // The lambda only forwards to a member coroutine that takes its arguments by
                // value, so nothing captured by the lambda has to last while the task is
                // suspended.
                return uploaded(std::move(bytes), std::move(name));
            },
            .submit = [this](QString id, QStringList fileIds, std::optional<QString> text) -> QCoro::Task<> {
                return handIn(std::move(id), std::move(fileIds), std::move(text));
            },
            .picker = &picker,
            .recorder = [this] { return recorder; },
            .clock = &clock,
            .showMessage = [this](const QString &text) { messages.append(text); },
            .handedIn = [this](const QString &id) { reloaded.append(id); },
        });
        form.setDetail(formTestDetail());
    }

    QCoro::Task<AssignmentUpload> uploaded(QByteArray bytes, QString name)
    {
        // Noted before the failure is thrown, so failed attempts count too. Ids follow this count:
        // after one failed upload, the next success is f-2.
        uploads.append({name, bytes});
        if (uploadsFail)
            throw NetworkException(u"offline"_s);
        co_return AssignmentUpload{u"f-%1"_s.arg(uploads.size())};
    }

    QCoro::Task<> handIn(QString id, QStringList fileIds, std::optional<QString> text)
    {
        sentId = id;
        sentFileIds = fileIds;
        sentText = text;
        ++handIns;
        co_return;
    }

    // Each pick is awaited with its upload, so the pages get their ids in order: f-1, f-2 and so
    // on.
    void addPhotos(int count)
    {
        for (int i = 0; i < count; ++i)
            qvtest::awaitTask(form.addNow(u"gallery"_s));
    }

    // One recording of `seconds` on a task without preparation.
    void recordFor(qint64 seconds)
    {
        qvtest::awaitTask(form.recordNow());
        clock.advance(std::chrono::seconds(seconds));
        qvtest::awaitTask(form.stopRecordingNow());
    }

    qvtest::ManualAttemptClock clock{qvtest::fakeDateStart()};
    FormTestPicker picker;
    std::shared_ptr<FormTestRecorder> recorder = std::make_shared<FormTestRecorder>();
    AssignmentForm form;
    QList<FormTestUpload> uploads;
    bool uploadsFail = false;
    QStringList messages;
    QStringList reloaded;
    QString sentId;
    QStringList sentFileIds;
    std::optional<QString> sentText;
    int handIns = 0;
};

TEST_F(AssignmentFormTest, PdfGoesUpToTenMebibytes)
{
    struct Case
    {
        qint64 size;
        qsizetype uploads;
        QStringList messages;
    };
    // 10 MiB is 10 × 1,048,576 = 10,485,760 bytes, the largest size accepted. One byte more gets
    // the message and never reaches the upload.
    const Case cases[] = {
        {10'485'760, 1, {}},
        {10'485'761, 0, {u"A PDF can be up to 10 MB."_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        uploads.clear();
        messages.clear();
        picker.next = PickedFile{QByteArray(c.size, 'x'), u"answer.pdf"_s};
        qvtest::awaitTask(form.addNow(u"pdf"_s));
        EXPECT_EQ(uploads.size(), c.uploads);
        EXPECT_EQ(messages, c.messages);
        EXPECT_FALSE(form.uploading());
    }
    // The page from the first case is still there, and the refused file added none.
    EXPECT_EQ(form.pageCount(), 1);
}

TEST_F(AssignmentFormTest, TwentyFirstPageIsRefusedBeforeThePicker)
{
    addPhotos(20);
    ASSERT_EQ(form.pageCount(), 20);
    // The photo limit is handed to the picker: 2 × 1,048,576 = 2,097,152 bytes.
    EXPECT_EQ(picker.lastMax, 2'097'152);
    // Forgets the twenty picks so far, so an empty list afterwards means the picker was not opened
    // for the next one.
    picker.asked.clear();

    qvtest::awaitTask(form.addNow(u"pdf"_s));

    EXPECT_EQ(messages, QStringList{u"At most 20 pages."_s});
    EXPECT_TRUE(picker.asked.isEmpty());
    EXPECT_EQ(form.pageCount(), 20);
}

TEST_F(AssignmentFormTest, ReorderingReordersTheFileIdsHandedIn)
{
    addPhotos(3);
    // Takes the first page out and puts it at index 2, so f-1, f-2, f-3 becomes f-2, f-3, f-1.
    form.move(0, 2);
    // An answer of spaces only is handed in as no text at all, not as an empty string.
    form.setAnswer(u"   "_s);

    qvtest::awaitTask(form.submitNow());

    EXPECT_EQ(sentFileIds, (QStringList{u"f-2"_s, u"f-3"_s, u"f-1"_s}));
    EXPECT_EQ(sentText, std::nullopt);
    EXPECT_EQ(reloaded, QStringList{u"a1"_s});
    EXPECT_EQ(messages, QStringList{u"Handed in. Your teacher will check it."_s});
    EXPECT_EQ(form.pageCount(), 0);
}

TEST_F(AssignmentFormTest, SubmitExplainsWhatIsMissing)
{
    struct Case
    {
        bool allowFiles;
        QString text;
        QString message;
    };
    // When files are allowed the message asks for them, otherwise for text. The space and line
    // break in the first case show that blank text does not count as an answer.
    const Case cases[] = {
        {true, u" \n"_s, u"Add the photos of your pages or a PDF first."_s},
        {false, u""_s, u"Write your answer first."_s},
    };
    for (const Case &c : cases) {
        messages.clear();
        MyAssignmentDetail detail = formTestDetail();
        detail.allowFiles = c.allowFiles;
        form.setDetail(detail);
        form.setAnswer(c.text);
        qvtest::awaitTask(form.submitNow());
        EXPECT_EQ(messages, QStringList{c.message});
    }
    EXPECT_EQ(handIns, 0);
}

TEST_F(AssignmentFormTest, HandInAgainBringsBackTheTextButNoFiles)
{
    MyAssignmentDetail detail = formTestDetail();
    detail.submission = MySubmission{};
    detail.submission->text = u"First try"_s;
    detail.state = SubmissionState::Submitted;
    form.setDetail(detail);

    form.handInAgain();
    EXPECT_TRUE(form.again());
    EXPECT_EQ(form.answer(), u"First try"_s);
    EXPECT_EQ(form.pageCount(), 0);
    addPhotos(1);
    form.setAnswer(u"Second try"_s);

    // Cancelling drops the new page but leaves the typed text in the form. Starting again then
    // replaces that text with the one from the submission, which is why "First try" returns below.
    form.cancelAgain();
    EXPECT_FALSE(form.again());
    EXPECT_EQ(form.pageCount(), 0);
    EXPECT_EQ(form.answer(), u"Second try"_s);
    form.handInAgain();
    EXPECT_EQ(form.answer(), u"First try"_s);
}

TEST_F(AssignmentFormTest, CueCardPartPreparesAMinuteAndStopsAtTwo)
{
    form.setDetail(formTestSpeaking(60, 120));
    EXPECT_EQ(form.speakingInstruction(),
        u"Read the cue card above. You get 60 seconds to prepare, then speak for up to 2 min."_s);

    // Returns as soon as the countdown begins. The recorder is not touched until the 60 seconds
    // are over.
    qvtest::awaitTask(form.recordNow());
    EXPECT_EQ(form.micName(), u"preparing"_s);
    EXPECT_EQ(form.clockText(), u"1:00"_s);
    // The clock text counts down while preparing, 60 − 59 = 1 second left, and starts again from
    // 0:00 once recording begins.
    clock.advance(59s);
    EXPECT_EQ(form.clockText(), u"0:01"_s);
    EXPECT_EQ(recorder->starts, 0);
    clock.advance(1s);
    EXPECT_EQ(form.micName(), u"recording"_s);
    EXPECT_EQ(form.clockText(), u"0:00"_s);
    EXPECT_EQ(form.speakLimit(), u"2:00"_s);

    // Nobody presses stop here: reaching the 120-second limit ends the recording and uploads it.
    // No events are processed before the checks, so all of this happens within advance().
    clock.advance(120s);

    EXPECT_EQ(form.micName(), u"idle"_s);
    EXPECT_FALSE(recorder->running);
    ASSERT_EQ(form.pageCount(), 1);
    EXPECT_EQ(form.pageRows().at(0).toMap().value(u"length"_s), u"2:00"_s);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads.at(0).name, u"recording-1.m4a"_s);
    EXPECT_EQ(form.fileIds(), QStringList{u"f-1"_s});
}

TEST_F(AssignmentFormTest, FiveRecordingsDisableTheButtonUntilOneGoes)
{
    form.setDetail(formTestSpeaking(0, 0));
    // The button must still work before each of the five recordings, so the limit is met only
    // after the fifth.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(form.canRecord());
        recordFor(3);
    }
    EXPECT_FALSE(form.canRecord());
    form.remove(0);
    EXPECT_TRUE(form.canRecord());
}

TEST_F(AssignmentFormTest, ARecordingIsNamedAfterTheCountAttached)
{
    form.setDetail(formTestSpeaking(0, 0));
    recordFor(2);
    recordFor(2);
    // Two were recorded and one is left, so the next is named recording-2 although it is the third
    // upload. The number comes from the pages attached, not from the uploads made.
    form.remove(0);

    recordFor(2);

    ASSERT_EQ(uploads.size(), 3);
    EXPECT_EQ(uploads.at(2).name, u"recording-2.m4a"_s);
}

TEST_F(AssignmentFormTest, AFailedRecordingUploadKeepsTheClipToSendAgain)
{
    form.setDetail(formTestSpeaking(0, 0));
    // The clip cannot be recorded again, so a failed upload must keep its bytes in the page,
    // marked unsent. Until it is sent or removed, submitting is refused with a message and nothing
    // is handed in.
    uploadsFail = true;
    recordFor(4);

    ASSERT_EQ(form.pageCount(), 1);
    EXPECT_TRUE(form.pages().at(0).unsent);
    EXPECT_EQ(form.pages().at(0).file.bytes, "aac-1"_ba);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(form.hasUnsentWork());
    qvtest::awaitTask(form.submitNow());
    EXPECT_EQ(handIns, 0);
    EXPECT_EQ(messages.last(), u"A recording is not sent yet. Send it again or delete it."_s);

    uploadsFail = false;
    // Sends the kept bytes, not a new recording. The failed try was upload 1, so the page ends up
    // with id f-2.
    qvtest::awaitTask(form.resendNow(0));

    EXPECT_FALSE(form.pages().at(0).unsent);
    EXPECT_EQ(uploads.last().bytes, "aac-1"_ba);
    qvtest::awaitTask(form.submitNow());
    EXPECT_EQ(sentFileIds, QStringList{u"f-2"_s});
}

TEST_F(AssignmentFormTest, ASecondPressWhileTheRecorderStartsStartsNothing)
{
    form.setDetail(formTestSpeaking(0, 0));
    recorder->gate.open = false;
    // A QCoro task runs at once up to its first real wait, so the form is already "starting" here,
    // held at the closed gate. The task is kept and awaited only after the release.
    QCoro::Task<> first = form.recordNow();
    EXPECT_EQ(form.micName(), u"starting"_s);
    EXPECT_FALSE(form.canRecord());

    form.record();
    form.startNow();
    recorder->gate.release();
    qvtest::awaitTask(std::move(first));

    EXPECT_EQ(recorder->starts, 1);
    EXPECT_EQ(form.micName(), u"recording"_s);
}

TEST_F(AssignmentFormTest, StartNowDuringThePreparationStartsOnce)
{
    form.setDetail(formTestSpeaking(30, 60));
    qvtest::awaitTask(form.recordNow());
    // Closed only after the preparation has begun, so it is the start of the recording that gets
    // held.
    recorder->gate.open = false;
    form.startNow();
    form.startNow();
    // Lets the 30 seconds run out while the start is still held. Together with the two presses
    // that makes three reasons to start, and only one may reach the recorder.
    clock.advance(30s);
    recorder->gate.release();
    // startNow() gives no task to await, so pending events are run here to let the released start
    // finish.
    QCoreApplication::processEvents();

    EXPECT_EQ(recorder->starts, 1);
    EXPECT_EQ(form.micName(), u"recording"_s);
    // The 30 seconds passed while the recorder was still starting, so they do not count as
    // recorded time.
    EXPECT_EQ(form.clockText(), u"0:00"_s);
}

TEST_F(AssignmentFormTest, UnsentWorkIsWhatLeavingWouldLose)
{
    MyAssignmentDetail handedIn = formTestDetail();
    handedIn.submission = MySubmission{};
    handedIn.submission->text = u"my essay"_s;
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        bool unsent;
    };
    // The lambdas run inside the loop, after the form has been reset, not while this table is
    // built. Work is unsent when leaving would lose it: blank text is not, and neither is earlier
    // text brought back unchanged.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"typed", [this] { form.setAnswer(u"An answer"_s); }, true},
        {"blank", [this] { form.setAnswer(u"  "_s); }, false},
        {"page", [this] { addPhotos(1); }, true},
        {"again, earlier text",
            [&] {
                form.setDetail(handedIn);
                form.handInAgain();
            },
            false},
        {"again, edited",
            [&] {
                form.setDetail(handedIn);
                form.handInAgain();
                form.setAnswer(u"my essay, better"_s);
            },
            true},
        {"recording",
            [this] {
                form.setDetail(formTestSpeaking(0, 0));
                qvtest::awaitTask(form.recordNow());
            },
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left behind. cancelAgain() drops the pages but keeps the text,
        // so the answer has to be emptied separately.
        form.cancelAgain();
        form.setAnswer({});
        form.setDetail(formTestDetail());
        c.arrange();
        EXPECT_EQ(form.hasUnsentWork(), c.unsent);
        // Ends a recording still under way. The clip this attaches is dropped by the cancelAgain()
        // that follows.
        if (form.mic() == AssignmentForm::Mic::Recording)
            qvtest::awaitTask(form.stopRecordingNow());
        form.cancelAgain();
    }
}

TEST_F(AssignmentFormTest, LeavingWhileRecordingThrowsTheRecordingAway)
{
    // Held by pointer so the test can destroy the form in the middle of a recording, as happens
    // when the page is closed.
    auto owned = std::make_unique<AssignmentForm>();
    owned->use({.upload = {},
        .submit = {},
        .picker = nullptr,
        .recorder = [this] { return recorder; },
        .clock = &clock,
        .showMessage = {},
        .handedIn = {}});
    owned->setDetail(formTestSpeaking(0, 0));
    qvtest::awaitTask(owned->recordNow());
    ASSERT_TRUE(recorder->running);

    owned.reset();
    // Moves the time on after the form is gone, so a tick it had left behind would come due here.
    clock.advance(10s);

    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_TRUE(uploads.isEmpty());
}

TEST(AssignmentTexts, LimitsAreNamedInMinutesAndSeconds)
{
    // 90 seconds reads "1 min 30 s" and 30 seconds just "30 s", with no zero minutes. The
    // preparation is mentioned only in the case that has some.
    EXPECT_EQ(assignmentTexts::speakingInstruction(1, 0, 90, Language::English),
        u"Record your answer. Each recording can be up to 1 min 30 s; you can add up to 5."_s);
    EXPECT_EQ(assignmentTexts::speakingInstruction(2, 60, 30, Language::English),
        u"Read the cue card above. You get 60 seconds to prepare, then speak for up to 30 s."_s);
}

TEST(AssignmentTexts, ADueTimeTheServerDidNotGiveShowsNoDate)
{
    // Second 0 of the Unix epoch stands for a missing due time and gives an empty line, not a date
    // in 1970.
    EXPECT_EQ(assignmentTexts::dueLine(QDateTime::fromSecsSinceEpoch(0), Language::English), QString());
    EXPECT_TRUE(assignmentTexts::dueLine(qvtest::fakeDateStart(), Language::English).startsWith(u"Due "_s));
}

} // namespace

#include "assignment_form_test.moc"
