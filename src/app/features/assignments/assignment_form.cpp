/*
 * Holds the state of an assignment's hand-in form: the typed text, the list of answer pages, the
 * microphone and the flags for a running upload or hand-in. Photos and PDFs join the list after
 * their upload, while recordings join it before, so that a failed upload can be repeated. The
 * microphone goes from Idle through Starting, optionally Preparing, to Recording and back, driven
 * by presses and by a one-second tick. The work runs in coroutines, and since the form may be
 * destroyed during any wait, they test a QPointer to it before touching members again.
 */
#include "features/assignments/assignment_form.h"

#include "features/assignments/assignment_form_rules.h"
#include "features/assignments/assignment_page_texts.h"
#include "features/exams/attempt_clock.h"
#include "l10n/language_notifier.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "media/voice_recorder.h"
#include "ui/error_text.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

using namespace std::chrono_literals;

// A photo's bytes as an address an Image can show; "" for a PDF.
QString answerPageThumbnail(const PickedFile &file)
{
    // The image type is read from the bytes, not from the file's name, giving for instance
    // "data:image/png;base64," and the encoded data. Bytes no image reader recognises give an
    // empty address.
    if (file.isPdf())
        return {};
    QByteArray bytes = file.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty())
        return {};
    return u"data:image/"_s + QString::fromLatin1(format) + u";base64,"_s
        + QString::fromLatin1(file.bytes.toBase64());
}

// Ends a recording nobody will hand in; the recorder lives until it is done.
QCoro::Task<> answerFormDiscard(std::shared_ptr<VoiceRecorder> recorder)
{
    try {
        co_await recorder->cancel();
    } catch (...) {
        // Nothing is kept of a recording thrown away, so a failure to end it
        // leaves nothing to tell.
    }
}

QString answerFormFailure(const std::exception_ptr &failure)
{
    return errorText(failure, currentLanguage());
}

} // namespace

AssignmentForm::AssignmentForm(QObject *parent) : QObject(parent)
{
    // The instruction lines and page titles are made when read.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

AssignmentForm::~AssignmentForm()
{
    stopTicks();
    // Only a running recording is ended here. In Starting the recorder is still inside start(),
    // and startRecordingNow discards it itself once it finds the form gone.
    if (m_mic == Mic::Recording && m_recorder)
        answerFormDiscard(m_recorder);
}

void AssignmentForm::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

void AssignmentForm::setDetail(const MyAssignmentDetail &detail)
{
    m_detail = detail;
    Q_EMIT changed();
}

void AssignmentForm::setAnswer(const QString &answer)
{
    // Cut before the comparison, so typing on past the limit leaves the answer unchanged and sends
    // no signals.
    const QString clamped = answer.left(assignmentForm::maxAnswerLength);
    if (clamped == m_answer)
        return;
    m_answer = clamped;
    Q_EMIT answerChanged();
    Q_EMIT changed();
}

QVariantList AssignmentForm::pageRows() const
{
    const Language language = currentLanguage();
    QVariantList rows;
    // Titles are numbered by the page's present place, from 1, so moving or removing a page
    // renumbers the ones after it. A recording gets no thumbnail, and its bytes are not searched
    // for an image.
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        const AnswerPage &page = m_pages.at(i);
        rows.append(QVariantMap{
            {u"fileId"_s, page.fileId},
            {u"name"_s, page.file.name},
            {u"isPdf"_s, page.file.isPdf()},
            {u"thumbnail"_s, page.recording ? QString() : answerPageThumbnail(page.file)},
            {u"title"_s, assignmentTexts::recordingTitle(i + 1, language)},
            {u"length"_s, assignmentTexts::clockLabel(page.seconds)},
            {u"unsent"_s, page.unsent},
        });
    }
    return rows;
}

QStringList AssignmentForm::fileIds() const
{
    QStringList ids;
    // The ids follow the order of the pages. A recording not yet uploaded has an empty id, which
    // is why submitNow counts unsent pages before it calls this.
    for (const AnswerPage &page : m_pages)
        ids.append(page.fileId);
    return ids;
}

QString AssignmentForm::micName() const
{
    switch (m_mic) {
    case Mic::Starting:
        return u"starting"_s;
    case Mic::Preparing:
        return u"preparing"_s;
    case Mic::Recording:
        return u"recording"_s;
    case Mic::Idle:
        break;
    }
    return u"idle"_s;
}

const IeltsTaskInfo *AssignmentForm::task() const
{
    // Points into m_detail, or is null when there is no detail or no speaking task. setDetail
    // replaces what it points to, so fetch it again after a wait instead of keeping it.
    return m_detail && m_detail->ielts ? &*m_detail->ielts : nullptr;
}

QString AssignmentForm::clockText() const
{
    // Counts down while preparing and up while recording: with 60 seconds to prepare and 15 ticks
    // gone it shows 45 seconds, and 15 ticks into a recording it shows 15. In the other states it
    // shows zero.
    if (m_mic == Mic::Preparing)
        return assignmentTexts::clockLabel((task() ? task()->prepSeconds : 0) - m_seconds);
    return assignmentTexts::clockLabel(m_mic == Mic::Recording ? m_seconds : 0);
}

QString AssignmentForm::speakLimit() const
{
    return assignmentTexts::clockLabel(task() ? task()->speakSeconds : 0);
}

QString AssignmentForm::prepareLine() const
{
    return assignmentTexts::prepareLine(clockText(), currentLanguage());
}

QString AssignmentForm::speakingInstruction() const
{
    const IeltsTaskInfo *info = task();
    if (!info)
        return {};
    return assignmentTexts::speakingInstruction(
        info->part(), info->prepSeconds, info->speakSeconds, currentLanguage());
}

bool AssignmentForm::canRecord() const
{
    // One recording at a time, and none beyond the limit on pages, which counts all entries in the
    // list.
    return m_mic == Mic::Idle && !busy() && m_pages.size() < assignmentForm::maxRecordings;
}

bool AssignmentForm::canChangePages() const
{
    return m_mic == Mic::Idle && !busy();
}

bool AssignmentForm::hasUnsentWork() const
{
    // A recording counts as work before it is in the list. Preparing does not count by itself,
    // since nothing has been recorded yet.
    if (m_mic == Mic::Starting || m_mic == Mic::Recording)
        return true;
    if (!m_detail || !assignmentForm::formShown(*m_detail, m_again))
        return false;
    // Text brought back by handInAgain is not new work: with "abc" given earlier, "abc " still
    // compares equal after trimming. Any page counts, whatever the text.
    const QString typed = m_answer.trimmed();
    return !m_pages.isEmpty() || (!typed.isEmpty() && typed != m_answerGiven.trimmed());
}

void AssignmentForm::tell(const QString &text)
{
    if (m_deps.showMessage)
        m_deps.showMessage(text);
}

// Photos and PDFs.

QCoro::Task<> AssignmentForm::addNow(QString choice)
{
    if (busy() || !m_detail || !m_deps.picker || !m_deps.upload)
        co_return;
    // Taken at the press, so the form's own messages after the waits keep that language.
    const Language language = currentLanguage();
    if (m_pages.size() >= assignmentForm::maxPages) {
        tell(assignmentTexts::pagesLimit(language));
        co_return;
    }
    const QPointer<AssignmentForm> self(this);
    const QString assignmentId = m_detail->id;
    const bool pdf = choice == u"pdf"_s;
    // Tells whether this run set m_uploading. A pick that fails before that point must leave the
    // flag as it found it.
    bool raised = false;
    try {
        std::optional<PickedFile> file;
        if (pdf)
            file = co_await m_deps.picker->pickPdf();
        else
            file = co_await m_deps.picker->pickPhoto(choice == u"camera"_s, assignmentForm::maxPhotoBytes);
        // No file picked is not a failure: the form stays as it was and nothing is told.
        if (!self || !file)
            co_return;
        // The PDF's size is checked after the pick, whereas a photo's limit is handed to the
        // picker.
        if (file->isPdf() && file->bytes.size() > assignmentForm::maxPdfBytes) {
            tell(assignmentTexts::pdfTooLarge(language));
            co_return;
        }
        m_uploading = raised = true;
        Q_EMIT changed();
        const AssignmentUpload upload = co_await m_deps.upload(assignmentId, file->bytes, file->name);
        if (!self)
            co_return;
        // Appended only now, so a failed upload leaves no page behind and the user picks the file
        // again.
        m_pages.append(AnswerPage{.fileId = upload.fileId,
            .file = std::move(*file),
            .seconds = 0,
            .recording = false,
            .unsent = false});
    } catch (const PickFailure &failure) {
        if (self) {
            // The picker's "too large" gets the PDF wording only when a PDF was asked for; for a
            // photo the failure's own text is used.
            if (failure.reason() == PickFailure::Reason::FileTooLarge && pdf)
                tell(assignmentTexts::pdfTooLarge(language));
            else if (failure.reason() == PickFailure::Reason::PhotoUnreadable)
                tell(assignmentTexts::photoUnreadable(language));
            else
                tell(failure.text(language));
        }
    } catch (...) {
        if (self)
            tell(answerFormFailure(std::current_exception()));
    }
    // Reached after success and after failure alike, so the form does not stay locked by a failed
    // upload.
    if (self && raised) {
        m_uploading = false;
        Q_EMIT changed();
    }
}

void AssignmentForm::remove(int position)
{
    if (!canChangePages() || position < 0 || position >= m_pages.size())
        return;
    // The backend keeps the uploaded file; it is only not handed in.
    m_pages.removeAt(position);
    Q_EMIT changed();
}

void AssignmentForm::move(int from, int to)
{
    if (!canChangePages())
        return;
    m_pages = assignmentForm::movedItem(m_pages, from, to);
    Q_EMIT changed();
}

// The hand-in.

QCoro::Task<> AssignmentForm::submitNow()
{
    if (busy() || !m_detail || !m_deps.submit)
        co_return;
    const Language language = currentLanguage();
    // Trimmed for both the check and the hand-in, so an answer of blanks counts as no text.
    const QString text = m_answer.trimmed();
    const qsizetype unsent
        = std::count_if(m_pages.cbegin(), m_pages.cend(), [](const AnswerPage &page) { return page.unsent; });
    using assignmentForm::SubmitProblem;
    // All refusals come before any state changes, so the form stays exactly as it was and Submit
    // can be pressed again.
    switch (assignmentForm::submitProblem({.speaking = assignmentForm::isSpeaking(*m_detail),
        .allowFiles = m_detail->allowFiles,
        .micIdle = m_mic == Mic::Idle,
        .pages = m_pages.size(),
        .unsentPages = unsent,
        .text = text})) {
    case SubmitProblem::RecordingRunning:
        tell(assignmentTexts::stopRecordingFirst(language));
        co_return;
    case SubmitProblem::RecordingUnsent:
        tell(assignmentTexts::recordingUnsent(language));
        co_return;
    case SubmitProblem::NoRecording:
        tell(assignmentTexts::recordFirst(language));
        co_return;
    case SubmitProblem::NothingWritten:
        tell(assignmentTexts::writeFirst(language));
        co_return;
    case SubmitProblem::NothingAdded:
        tell(assignmentTexts::addFirst(language));
        co_return;
    case SubmitProblem::None:
        break;
    }
    const QPointer<AssignmentForm> self(this);
    // Copied because setDetail may replace the detail during the wait; the signals below must name
    // the assignment that was handed in.
    const QString assignmentId = m_detail->id;
    m_submitting = true;
    Q_EMIT changed();
    try {
        // Empty text goes as no text at all, not as an empty string.
        co_await m_deps.submit(
            assignmentId, fileIds(), text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        if (!self)
            co_return;
        // Emptied before anyone is told, so that hasUnsentWork() already reads false when a
        // listener reacts to the hand-in, for instance by leaving the page.
        m_pages.clear();
        m_again = false;
        m_answerGiven.clear();
        m_answer.clear();
        Q_EMIT answerChanged();
        if (m_deps.handedIn)
            m_deps.handedIn(assignmentId);
        Q_EMIT handedIn(assignmentId);
        tell(assignmentTexts::handedIn(language));
    } catch (...) {
        // The pages, the text and "again" stay, so Submit can go again.
        if (self)
            tell(answerFormFailure(std::current_exception()));
    }
    if (self) {
        m_submitting = false;
        Q_EMIT changed();
    }
}

void AssignmentForm::handInAgain()
{
    if (!m_detail || !m_detail->submission)
        return;
    // Only the text comes back: the files of the earlier hand-in are not
    // carried into the new one.
    m_again = true;
    // Remembered beside the editable copy, so hasUnsentWork() can tell an edited answer from the
    // one already given.
    m_answerGiven = m_detail->submission->text.value_or(QString());
    m_answer = m_answerGiven;
    Q_EMIT answerChanged();
    Q_EMIT changed();
}

void AssignmentForm::cancelAgain()
{
    // Dropping the pages during an upload would leave uploadRecording with an index to a page that
    // is gone.
    if (busy())
        return;
    m_again = false;
    m_pages.clear();
    Q_EMIT changed();
}

// Spoken answers.

std::shared_ptr<VoiceRecorder> AssignmentForm::voice()
{
    // Made at first use and then kept, so later recordings use the same recorder. Null when no
    // factory was given.
    if (!m_recorder && m_deps.recorder)
        m_recorder = m_deps.recorder();
    return m_recorder;
}

void AssignmentForm::stopTicks()
{
    // The timer is only stopped, not destroyed, and serves the next preparation or recording.
    if (m_timer)
        m_timer->stop();
}

void AssignmentForm::tick()
{
    // The same counter serves preparation and recording; it is set to zero at the start of each.
    // With a limit of 120 seconds the 120th tick stops the recording, while a limit of 0 lets it
    // run until Stop. The signal goes out first, so the last second is shown before the state
    // changes.
    ++m_seconds;
    Q_EMIT changed();
    const IeltsTaskInfo *info = task();
    if (m_mic == Mic::Preparing && info && m_seconds >= info->prepSeconds)
        startRecordingNow();
    else if (m_mic == Mic::Recording && info && info->speakSeconds > 0 && m_seconds >= info->speakSeconds)
        stopRecordingNow();
}

QCoro::Task<> AssignmentForm::recordNow()
{
    if (!canRecord() || !task())
        co_return;
    const std::shared_ptr<VoiceRecorder> recorder = voice();
    if (!recorder)
        co_return;
    const QPointer<AssignmentForm> self(this);
    // Starting from the first press: a second press while the microphone is
    // asked for or the recorder starts finds the button gone.
    m_mic = Mic::Starting;
    Q_EMIT changed();
    bool allowed = false;
    try {
        // Failing to ask counts as a refusal, so both end in Idle with the same message.
        allowed = co_await recorder->allowed();
    } catch (...) {
        allowed = false;
    }
    // The recorder has not been started yet, so there is nothing to discard if the form went.
    if (!self)
        co_return;
    if (!allowed) {
        m_mic = Mic::Idle;
        Q_EMIT changed();
        tell(assignmentTexts::microphoneRefused(currentLanguage()));
        co_return;
    }
    // A task without preparation goes straight on; the state is still Starting, which
    // startRecordingNow accepts.
    if (task()->prepSeconds < 1) {
        co_await startRecordingNow();
        co_return;
    }
    m_mic = Mic::Preparing;
    m_seconds = 0;
    if (!m_timer && m_deps.clock)
        m_timer = m_deps.clock->makeTimer([this] { tick(); });
    if (m_timer)
        m_timer->start(1s, true);
    Q_EMIT changed();
}

QCoro::Task<> AssignmentForm::startRecordingNow()
{
    // From the preparation ("Start now" or its end) or straight from the
    // record button; never a second time while the recorder starts.
    if ((m_mic != Mic::Preparing && m_mic != Mic::Starting) || m_recorderStarting)
        co_return;
    // Otherwise the preparation's ticks would go on counting while the recorder starts.
    stopTicks();
    const std::shared_ptr<VoiceRecorder> recorder = voice();
    if (!recorder)
        co_return;
    const QPointer<AssignmentForm> self(this);
    m_mic = Mic::Starting;
    // Starting is a state the guard above lets through, because recordNow arrives in it. This flag
    // is what turns away a second call during the wait.
    m_recorderStarting = true;
    Q_EMIT changed();
    try {
        co_await recorder->start();
    } catch (...) {
        if (self) {
            // Back to Idle with the flag lowered, so the record button works again after a failed
            // start.
            m_mic = Mic::Idle;
            m_recorderStarting = false;
            Q_EMIT changed();
            tell(answerFormFailure(std::current_exception()));
        }
        co_return;
    }
    if (!self) {
        // The page went while the recorder started: nothing is kept.
        co_await answerFormDiscard(recorder);
        co_return;
    }
    m_mic = Mic::Recording;
    m_recorderStarting = false;
    // Zeroed only after the recorder has started, so neither the preparation nor the start-up time
    // counts towards the clip's length.
    m_seconds = 0;
    if (!m_timer && m_deps.clock)
        m_timer = m_deps.clock->makeTimer([this] { tick(); });
    if (m_timer)
        m_timer->start(1s, true);
    Q_EMIT changed();
}

QCoro::Task<> AssignmentForm::stopRecordingNow()
{
    if (m_mic != Mic::Recording || !m_detail)
        co_return;
    stopTicks();
    // Saved before the counter is cleared; it becomes the length shown beside the clip.
    const qint64 length = m_seconds;
    // Idle before the recorder is asked to stop, so a tick or a second Stop
    // meanwhile does nothing.
    m_mic = Mic::Idle;
    m_seconds = 0;
    // Set before the recorder stops, so there is no gap between Idle and the upload in which the
    // pages could be changed.
    m_uploading = true;
    Q_EMIT changed();
    const QPointer<AssignmentForm> self(this);
    const std::shared_ptr<VoiceRecorder> recorder = m_recorder;
    std::optional<RecordedClip> clip;
    try {
        clip = co_await recorder->stop();
    } catch (...) {
        if (self)
            tell(answerFormFailure(std::current_exception()));
    }
    if (!self)
        co_return;
    // After a failed stop, or when the recorder gives no clip, no page is added and only the flag
    // is lowered below.
    if (clip) {
        // Listed before it goes up: a failed upload keeps the clip, marked
        // unsent, to send again.
        const QString name = assignmentForm::recordingName(m_pages.size(), clip->name);
        m_pages.append(AnswerPage{.fileId = QString(),
            .file = PickedFile{clip->bytes, name},
            .seconds = length,
            .recording = true,
            .unsent = false});
        Q_EMIT changed();
        // The new page is the last one; uploadRecording handles its own failures, so the flag
        // below is lowered either way.
        co_await uploadRecording(int(m_pages.size() - 1));
        if (!self)
            co_return;
    }
    m_uploading = false;
    Q_EMIT changed();
}

QCoro::Task<> AssignmentForm::uploadRecording(int position)
{
    const QPointer<AssignmentForm> self(this);
    const QString assignmentId = m_detail ? m_detail->id : QString();
    // A copy, so the bytes stay valid during the upload even if the form and its pages go.
    const PickedFile file = m_pages.at(position).file;
    try {
        const AssignmentUpload upload = co_await m_deps.upload(assignmentId, file.bytes, file.name);
        if (!self)
            co_return;
        // Looked up by index after the wait, since a reference taken earlier could dangle once the
        // list changes. The pages must therefore keep their places meanwhile; both callers hold
        // m_uploading set around this call.
        AnswerPage &page = m_pages[position];
        page.fileId = upload.fileId;
        page.unsent = false;
    } catch (...) {
        if (!self)
            co_return;
        // The page stays in the list with its bytes, and this mark is what resendNow requires.
        m_pages[position].unsent = true;
        tell(answerFormFailure(std::current_exception()));
    }
    Q_EMIT changed();
}

QCoro::Task<> AssignmentForm::resendNow(int position)
{
    // A page already sent is refused too, so a second press cannot upload the same clip twice.
    if (busy() || position < 0 || position >= m_pages.size() || !m_pages.at(position).unsent)
        co_return;
    const QPointer<AssignmentForm> self(this);
    m_uploading = true;
    Q_EMIT changed();
    co_await uploadRecording(position);
    if (!self)
        co_return;
    m_uploading = false;
    Q_EMIT changed();
}

// For QML.

void AssignmentForm::add(const QString &choice)
{
    // The returned task is dropped here and in the calls below. A QCoro task starts at once and
    // runs on without its handle, so results reach QML through signals and messages.
    addNow(choice);
}

void AssignmentForm::submit()
{
    submitNow();
}

void AssignmentForm::record()
{
    recordNow();
}

void AssignmentForm::startNow()
{
    // startRecordingNow also accepts Starting, so without this test a press while microphone
    // permission is still being asked for would start the recorder early.
    if (m_mic == Mic::Preparing)
        startRecordingNow();
}

void AssignmentForm::stop()
{
    stopRecordingNow();
}

void AssignmentForm::resend(int position)
{
    resendNow(position);
}

} // namespace qv
