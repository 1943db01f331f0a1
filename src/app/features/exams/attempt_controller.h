#pragma once

#include "api/test_models.h"
#include "features/exams/attempt_rules.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace qv {

class AttemptClock;
class ClockTimer;
class StudyApi;

// Runs one timed attempt of a test: starts or resumes it on the backend,
// keeps the answers, flags and passage highlights, counts the seconds spent
// on each question on the backend's clock, saves changed answers in the
// background (at once for a choice or a clear, 700 ms after the last
// keystroke, and every 10 s while anything is pending, one request at a
// time), counts down to the deadline and hands the attempt in when the time
// is up, or when asked.
//
// No answer is dropped on the way: an answer whose save failed stays pending
// until a later save takes it, whatever the failure, except one the backend
// refused with a message of its own, which waits for the next edit. `flush`
// tells whether anything is left unsaved, and `submit` refuses to hand in
// while answers are pending (the time-up submit goes on regardless).
//
// Lifetime: the owner never deletes it; `dispose` stops its timers and its
// notifications and deletes it once no save, start or submit is running, so a
// save already sent still ends (and a pending answer is still sent once).
class AttemptController : public QObject
{
    Q_OBJECT

public:
    enum class SaveStatus { Idle, Saving, Saved, Failed };

    static constexpr std::chrono::milliseconds tickPeriod{1000};
    static constexpr std::chrono::milliseconds retryPeriod{10'000};
    static constexpr std::chrono::milliseconds typingDelay{700};
    // The time-up submit that failed for want of a connection is tried again
    // after 1 s, then 2, 4, … up to this.
    static constexpr std::chrono::seconds longestTimeUpWait{30};

    struct Dependencies
    {
        std::shared_ptr<StudyApi> api;
        // Must outlive the controller.
        AttemptClock *clock = nullptr;
    };

    AttemptController(Dependencies dependencies, QString testId);
    ~AttemptController() override;

    // Starts or resumes the attempt; never throws (a failure is `error`).
    QCoro::Task<> start();

    const QString &testId() const { return m_testId; }
    const std::optional<AttemptSession> &session() const { return m_session; }
    const std::exception_ptr &error() const { return m_error; }
    bool isIelts() const { return m_session && m_session->bandScale.has_value(); }
    int index() const { return m_index; }
    // The question at `index`; null without a session or questions.
    const AttemptQuestion *question() const;
    AnswerState answerOf(const QString &questionId) const;
    int answeredCount() const;
    int unansweredCount() const;
    int flaggedCount() const;
    // Seconds to the deadline on the backend's clock, 0 once less than one
    // is left; none without a session or deadline.
    std::optional<qint64> remainingSeconds() const;

    void choose(const QString &questionId, const QString &optionId);
    void setNumber(const QString &questionId, const QString &text);
    void setBlank(const QString &questionId, int blankIndex, const QString &text);
    void clear(const QString &questionId);
    void toggleFlag(const QString &questionId);
    bool isFlagged(const QString &questionId) const { return m_flags.contains(questionId); }
    void go(int index);

    // Highlights by key: a question's passage id, or its id without one.
    void highlight(const QString &key, CharRange range);
    void clearHighlights(const QString &key);
    QList<CharRange> highlightsOf(const QString &key) const { return m_highlights.value(key); }

    // The app is hidden: no time counts on the current question.
    void pauseTiming();
    void resumeTiming();

    // Saves everything pending and waits; true when no answer is left
    // unsaved (one the backend refused counts as unsaved).
    QCoro::Task<bool> flush();
    // Hands the attempt in. Throws NetworkException "answers not saved" when
    // answers are pending (unless `timeUp`), std::logic_error "Already
    // submitting" while a submit runs, and the remote failures.
    QCoro::Task<AttemptSummary> submit(bool timeUp = false);

    SaveStatus saveStatus() const { return m_saveStatus; }
    // The backend's message of the last save it refused; kept once set.
    const std::optional<QString> &saveMessage() const { return m_saveMessage; }
    // Answers not on the backend now: pending ones and refused ones.
    int unsavedCount() const;
    bool submitting() const { return m_submitting; }
    const std::optional<AttemptSummary> &summary() const { return m_summary; }
    bool wasTimeUp() const { return m_wasTimeUp; }
    // The backend refused the time-up submit and the attempt is still open
    // there: its message. No further time-up submit is sent.
    const std::optional<QString> &timeUpRefusal() const { return m_timeUpRefusal; }

    // Stops the timers and the notifications; deletes this object once
    // nothing runs. Answers still waiting for the typing delay are sent once.
    void dispose();

    // One tick of the 1-second timer (the clock's timer calls it).
    void tick();

Q_SIGNALS:
    // Anything shown changed but the time left.
    void changed();
    // The time left moved on (every second while the attempt runs), and
    // nothing else: what shows only the time redraws.
    void ticked();
    // A save request ended (internal: flush and the waiting saves resume).
    void saveEnded();
    // The time-up submit succeeded; `summary` holds its answer.
    void timeUpSubmitted();

private:
    class Running;

    QCoro::Task<> save();
    QCoro::Task<> waitForSave();
    QCoro::Task<> submitOnTimeUp();
    QCoro::Task<> saveOnce();
    void retryPending();
    void settle();
    void view(const std::optional<QString> &questionId);
    void edited(const QString &questionId, AnswerState answer);
    void restartTyping();
    bool acceptsEdits() const { return m_session && !m_summary && !m_submitting && !m_disposed; }
    const AttemptQuestion *questionById(const QString &questionId) const;
    QuestionTimes timesToSend() const;
    void notify();
    void released();

    Dependencies m_deps;
    QString m_testId;
    std::optional<AttemptSession> m_session;
    std::exception_ptr m_error;
    int m_index = 0;
    QHash<QString, AnswerState> m_answers;
    // Changed and not yet handed to a save, in order of change.
    QList<QString> m_dirty;
    // Refused by the backend with a message; retried only when edited again.
    QSet<QString> m_refused;
    SaveStatus m_saveStatus = SaveStatus::Idle;
    std::optional<QString> m_saveMessage;
    QHash<QString, qint64> m_seconds;
    std::optional<QString> m_viewing;
    std::optional<QDateTime> m_viewedAt;
    bool m_timesDirty = false;
    bool m_paused = false;
    bool m_saving = false;
    bool m_submitting = false;
    std::optional<AttemptSummary> m_summary;
    bool m_wasTimeUp = false;
    std::optional<QString> m_timeUpRefusal;
    // A time-up submit (with its reading of the attempt after a refusal) is
    // under way; the ticks start no other.
    bool m_timeUpRunning = false;
    // When the next time-up submit may go, and how long the one after waits.
    std::optional<QDateTime> m_nextTimeUpTry;
    std::chrono::seconds m_timeUpWait{1};
    QSet<QString> m_flags;
    QHash<QString, QList<CharRange>> m_highlights;
    std::unique_ptr<ClockTimer> m_tick;
    std::unique_ptr<ClockTimer> m_retry;
    std::unique_ptr<ClockTimer> m_typing;
    bool m_disposed = false;
    // Coroutines under way; the object is deleted after dispose once none is.
    int m_running = 0;
};

} // namespace qv
