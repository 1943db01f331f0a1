#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace qv::sample {

// A call a live test cannot take. Its text is written for the student: the
// hub raises it as the hub's own error.
class LiveTestRefusal : public std::runtime_error
{
public:
    explicit LiveTestRefusal(const QString &text) : std::runtime_error(text.toStdString()) { }
    QString text() const { return QString::fromStdString(what()); }
};

// One run of a live test in one live class: the teacher's steps through its
// questions, the students who joined, their answers and lags, and what each
// of them is told. Times are milliseconds since the Unix epoch on the
// backend's clock, handed in by the caller.
//
// Questions are written as the sample data writes them (data/areas/tests.json):
// "id", "type" (MCQ_SINGLE, MCQ_MULTI, NUMERIC), "text", "options",
// "correctOptionIds" or "correctValue" with "tolerance", "marks", and for a
// live test also "timeLimitSeconds", "mediaKind" with "mediaPath" (a path on
// this backend) and "passage". A live quiz scores right answers only: a
// wrong answer earns nothing and costs nothing.
class LiveTestSession
{
public:
    enum class Status { Lobby, Running, Finished, Cancelled };
    enum class Phase { None, Open, Locked, Revealed };

    struct Setup
    {
        QString sessionId;
        QString coachingCode;
        QString courseId;
        QString materialId;
        // The test's record.
        QJsonObject test;
        // The backend's address, which a question's picture path is put after.
        QString mediaBase;
    };

    // The longest lag counted; the client never reports more.
    static constexpr qint64 maxLagMs = 30'000;

    explicit LiveTestSession(Setup setup);

    const QString &sessionId() const { return m_setup.sessionId; }
    const QString &coachingCode() const { return m_setup.coachingCode; }
    const QString &courseId() const { return m_setup.courseId; }
    const QString &materialId() const { return m_setup.materialId; }
    QString testId() const;
    QString title() const;
    Status status() const { return m_status; }
    Phase phase() const { return m_phase; }
    // Lobby or Running: students may still join.
    bool running() const { return m_status == Status::Lobby || m_status == Status::Running; }
    // The current question's position, -1 before the first.
    qsizetype questionIndex() const { return m_index; }
    qsizetype questionCount() const { return m_questions.size(); }
    bool hasNextQuestion() const { return m_index + 1 < m_questions.size(); }
    // When the current question stops taking answers from a student with no lag.
    qint64 deadlineMs() const { return m_deadlineMs; }
    // The students who joined, in the order they first joined.
    const QStringList &joined() const { return m_joined; }
    // The largest lag a joined student last reported.
    qint64 largestLagMs() const;

    // The teacher's steps. Each does nothing (and gives false) where it does
    // not apply: a question opens from the lobby or after a reveal; a lock
    // needs an open question; a reveal an open or locked one; finishing and
    // cancelling a test that has not ended.
    bool openNext(qint64 nowMs);
    bool lock();
    bool reveal();
    bool finish();
    bool cancel();

    // A student joins (again). Refused once the test has ended for a student
    // who had not joined.
    void join(const QString &studentId);
    // {"accepted": bool, "reason": text or null}. The answer counts while the
    // question has not been revealed and the student's time has not run out:
    // the deadline plus the student's lag, that of this answer when it comes
    // with one, else the lag the student reported last. Throws
    // LiveTestRefusal for a student who has not joined.
    QJsonObject answer(const QString &studentId, const QString &questionId, const QJsonValue &optionIds,
        const QJsonValue &numeric, std::optional<qint64> lagMs, qint64 nowMs);
    void reportLag(const QString &studentId, qint64 lagMs);

    // What goes over the wire.
    // The invitation: sessionId, title, status, questionCount,
    // secondsPerQuestion, materialId.
    QJsonObject invite() const;
    // The current question as pushed, with "serverNow".
    QJsonObject question(qint64 nowMs) const;
    // {"questionId"} of the current question.
    QJsonObject locked() const;
    // The current question's answer and the student's standing after it.
    QJsonObject revealFor(const QString &studentId) const;
    // The student's result: points, rank, of, badge, correct, wrong.
    QJsonObject resultFor(const QString &studentId) const;
    // The whole state as "Join" answers it.
    QJsonObject snapshotFor(const QString &studentId, qint64 nowMs) const;

    static QString statusText(Status status);
    static QString phaseText(Phase phase);

private:
    struct StudentRun
    {
        qint64 lagMs = 0;
        // By question id: {"selectedOptionIds", "numericValue"}.
        QHash<QString, QJsonObject> answers;
    };

    const QJsonObject &current() const { return m_questions.at(m_index); }
    qint64 secondsPerQuestion() const;
    qint64 limitMs(const QJsonObject &question) const;
    // Points of one question for one student (0 when not answered or wrong).
    qint64 pointsOf(const QJsonObject &question, const QString &studentId) const;
    bool rightOn(const QJsonObject &question, const QString &studentId) const;
    // Total over the revealed questions.
    qint64 scoreOf(const QString &studentId) const;
    // 1 + the number of joined students with a higher score.
    qint64 rankOf(const QString &studentId) const;
    qsizetype revealedCount() const;

    Setup m_setup;
    QList<QJsonObject> m_questions;
    Status m_status = Status::Lobby;
    Phase m_phase = Phase::None;
    qsizetype m_index = -1;
    qint64 m_startMs = 0;
    qint64 m_deadlineMs = 0;
    QStringList m_joined;
    QHash<QString, StudentRun> m_students;
};

} // namespace qv::sample
