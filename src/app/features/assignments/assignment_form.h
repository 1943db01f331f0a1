#pragma once

#include "api/assignment_models.h"
#include "media/media_records.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The answer form of one assignment: the typed answer, the pages (photos and
// PDFs, or spoken recordings) uploaded as soon as they are picked or
// recorded, their order, and the hand-in. It draws nothing: the assignment
// page binds to its properties and calls its invokables. Messages for the
// student go through `showMessage`, only while the form lives.
namespace qv {

class AttemptClock;
class ClockTimer;
class MediaPicker;
class VoiceRecorder;

// One answer file in hand-in order. A recording whose upload failed stays
// with no `fileId`, marked `unsent`, until it is sent again or deleted.
struct AnswerPage
{
    QString fileId;
    PickedFile file;
    // A recording's length in whole seconds; 0 for a photo or PDF.
    qint64 seconds = 0;
    bool recording = false;
    bool unsent = false;
};

class AssignmentForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The assignment page's controller makes it")

    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answerChanged)
    // The pages as maps: "fileId", "name", "isPdf", "thumbnail" (a photo's
    // bytes as a data address, "" otherwise), "title" and "length" (for a
    // recording), "unsent".
    Q_PROPERTY(QVariantList pages READ pageRows NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool again READ again NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    // No form action while a file goes up or the hand-in is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // "idle", "starting" (the recorder is being started), "preparing",
    // "recording".
    Q_PROPERTY(QString mic READ micName NOTIFY changed)
    // The preparation's remaining time, or the recording's time.
    Q_PROPERTY(QString clock READ clockText NOTIFY changed)
    Q_PROPERTY(QString speakLimit READ speakLimit NOTIFY changed)
    Q_PROPERTY(QString prepareLine READ prepareLine NOTIFY changed)
    Q_PROPERTY(QString speakingInstruction READ speakingInstruction NOTIFY changed)
    // The record button: shown in the idle state, enabled while nothing is
    // busy and fewer than five recordings are attached.
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY changed)
    Q_PROPERTY(bool canChangePages READ canChangePages NOTIFY changed)
    // Typed text, uploaded pages or a running recording that leaving would
    // lose.
    Q_PROPERTY(bool hasUnsentWork READ hasUnsentWork NOTIFY changed)

public:
    enum class Mic { Idle, Starting, Preparing, Recording };

    struct Dependencies
    {
        // Uploads one answer file of the assignment; the stored file's id.
        std::function<QCoro::Task<AssignmentUpload>(QString assignmentId, QByteArray bytes, QString fileName)>
            upload;
        // Hands in the file ids in order and the text (none when empty).
        std::function<QCoro::Task<>(QString assignmentId, QStringList fileIds, std::optional<QString> text)>
            submit;
        MediaPicker *picker = nullptr;
        // Gives the recorder; asked once, at the first recording.
        std::function<std::shared_ptr<VoiceRecorder>()> recorder;
        // The one-second ticks of the preparation and the recording.
        AttemptClock *clock = nullptr;
        std::function<void(const QString &text)> showMessage;
        // After a hand-in: the assignment and the list read again.
        std::function<void(const QString &assignmentId)> handedIn;
    };

    explicit AssignmentForm(QObject *parent = nullptr);
    // Stops the ticks; a running recording is thrown away.
    ~AssignmentForm() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    // The assignment the form answers (its latest reading).
    void setDetail(const MyAssignmentDetail &detail);
    const std::optional<MyAssignmentDetail> &detail() const { return m_detail; }

    QString answer() const { return m_answer; }
    void setAnswer(const QString &answer);
    const QList<AnswerPage> &pages() const { return m_pages; }
    QVariantList pageRows() const;
    int pageCount() const { return int(m_pages.size()); }
    QStringList fileIds() const;
    bool again() const { return m_again; }
    bool uploading() const { return m_uploading; }
    bool submitting() const { return m_submitting; }
    bool busy() const { return m_uploading || m_submitting; }
    Mic mic() const { return m_mic; }
    QString micName() const;
    qint64 seconds() const { return m_seconds; }
    QString clockText() const;
    QString speakLimit() const;
    QString prepareLine() const;
    QString speakingInstruction() const;
    bool canRecord() const;
    bool canChangePages() const;
    bool hasUnsentWork() const;

    // The form's operations; each checks after every wait that the form
    // still lives.
    QCoro::Task<> addNow(QString choice);
    QCoro::Task<> submitNow();
    QCoro::Task<> recordNow();
    QCoro::Task<> startRecordingNow();
    QCoro::Task<> stopRecordingNow();
    QCoro::Task<> resendNow(int position);

    // For QML: they start the work and return at once. `choice` is
    // "camera", "gallery" or "pdf".
    Q_INVOKABLE void add(const QString &choice);
    Q_INVOKABLE void remove(int position);
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void handInAgain();
    Q_INVOKABLE void cancelAgain();
    Q_INVOKABLE void record();
    Q_INVOKABLE void startNow();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void resend(int position);

Q_SIGNALS:
    void changed();
    void answerChanged();
    // The backend took the hand-in of `assignmentId`.
    void handedIn(const QString &assignmentId);

private:
    void tell(const QString &text);
    void tick();
    void stopTicks();
    std::shared_ptr<VoiceRecorder> voice();
    const IeltsTaskInfo *task() const;
    QCoro::Task<> uploadRecording(int position);

    Dependencies m_deps;
    std::optional<MyAssignmentDetail> m_detail;
    QString m_answer;
    // What "Hand in again" put into the answer: the earlier text is not new
    // work.
    QString m_answerGiven;
    QList<AnswerPage> m_pages;
    bool m_again = false;
    bool m_uploading = false;
    bool m_submitting = false;
    Mic m_mic = Mic::Idle;
    // The recorder's start is under way.
    bool m_recorderStarting = false;
    qint64 m_seconds = 0;
    std::unique_ptr<ClockTimer> m_timer;
    std::shared_ptr<VoiceRecorder> m_recorder;
};

} // namespace qv
