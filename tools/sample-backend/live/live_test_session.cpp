/*
 * Runs one live test as a state machine: students join, questions open one at a time, each may be
 * locked, then is revealed, and the run ends finished or cancelled. The index, phase and status
 * are shared by the methods, so the step calls (open, lock, reveal, finish, cancel) return false
 * when out of turn and change nothing. Answers are checked and stored when they arrive, but marked
 * only when a score, rank, reveal or result is asked for. The clock is passed in as milliseconds,
 * and the JSON methods build what a student gets at each step without changing the run.
 */
#include "live/live_test_session.h"

#include "areas/test_marking.h"

#include <QSet>

#include <algorithm>
#include <variant>

namespace qv::sample {

namespace {

// Inserting an undefined value into a QJsonObject drops the key, so a missing value becomes null
// here and the key stays in the reply.
QJsonValue orNull(const QJsonValue &value)
{
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

// A question without a string type counts as single choice, and marking, checking and display code
// here all go through this default.
QString questionType(const QJsonObject &question)
{
    return question.value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"));
}

QStringList optionIdsOf(const QJsonObject &question)
{
    QStringList ids;
    for (const QJsonValue &option : question.value(QStringLiteral("options")).toArray())
        ids.append(option.toObject().value(QStringLiteral("id")).toString());
    return ids;
}

// The answer as marking reads it, or the reason it cannot be taken.
std::variant<QJsonObject, QString> readAnswer(
    const QJsonObject &question, const QJsonValue &optionIds, const QJsonValue &numeric)
{
    // A numeric question ignores any option ids sent with it. The number must be a JSON number:
    // 12.5 is taken, the string "12.5" is refused. The empty selectedOptionIds keeps the stored
    // shape the same for both kinds.
    if (questionType(question) == QLatin1String("NUMERIC")) {
        if (!numeric.isDouble())
            return QStringLiteral("This question takes a number.");
        return QJsonObject{{QStringLiteral("selectedOptionIds"), QJsonArray()},
            {QStringLiteral("numericValue"), numeric.toDouble()}};
    }
    const QStringList known = optionIdsOf(question);
    QStringList chosen;
    // Anything but an array reads as an empty one, so it ends at the "Choose an option." refusal
    // below. One unknown id refuses the whole answer instead of being skipped.
    for (const QJsonValue &id : optionIds.toArray()) {
        if (!id.isString() || !known.contains(id.toString()))
            return QStringLiteral("That option is not one of this question's.");
        // Repeats collapse before the count is checked, so ["a", "a"] on a single choice question
        // is stored as ["a"] and not refused as two options.
        if (!chosen.contains(id.toString()))
            chosen.append(id.toString());
    }
    if (chosen.isEmpty())
        return QStringLiteral("Choose an option.");
    // Any other type than MCQ_SINGLE and NUMERIC may take several options.
    if (questionType(question) == QLatin1String("MCQ_SINGLE") && chosen.size() > 1)
        return QStringLiteral("This question takes one option.");
    return QJsonObject{{QStringLiteral("selectedOptionIds"), QJsonArray::fromStringList(chosen)}};
}

// A refusal of this kind is a normal reply, unlike LiveTestRefusal, which is thrown when the
// student has not joined or can no longer join.
QJsonObject notTaken(const QString &reason)
{
    return {{QStringLiteral("accepted"), false}, {QStringLiteral("reason"), reason}};
}

} // namespace

LiveTestSession::LiveTestSession(Setup setup) : m_setup(std::move(setup))
{
    // Reads m_setup because the parameter has already been moved from. The position in m_questions
    // is the question's index for the whole run.
    for (const QJsonValue &question : m_setup.test.value(QStringLiteral("questions")).toArray())
        m_questions.append(question.toObject());
}

QString LiveTestSession::testId() const
{
    return m_setup.test.value(QStringLiteral("testId")).toString();
}

QString LiveTestSession::title() const
{
    return m_setup.test.value(QStringLiteral("title")).toString();
}

// An answer is taken up to the deadline plus the student's own lag, so this is the longest extra
// wait among those who joined; 0 when nobody has.
qint64 LiveTestSession::largestLagMs() const
{
    qint64 largest = 0;
    for (const QString &student : m_joined)
        largest = std::max(largest, m_students.value(student).lagMs);
    return largest;
}

bool LiveTestSession::openNext(qint64 nowMs)
{
    // The next question opens only from the start or after a reveal, so no question can be passed
    // over while it is open or locked.
    if (!running() || !hasNextQuestion() || (m_phase != Phase::None && m_phase != Phase::Revealed))
        return false;
    ++m_index;
    m_status = Status::Running;
    m_phase = Phase::Open;
    m_startMs = nowMs;
    // The deadline is fixed at opening, after the index has moved, since current() must already be
    // the new question. Opened at 1000 with a limit of 20 seconds, it is 21000.
    m_deadlineMs = nowMs + limitMs(current());
    return true;
}

// Changes the phase only: answer() does not test for Locked, so answers still count until the
// deadline plus the student's lag, or until the reveal.
bool LiveTestSession::lock()
{
    if (m_status != Status::Running || m_phase != Phase::Open)
        return false;
    m_phase = Phase::Locked;
    return true;
}

bool LiveTestSession::reveal()
{
    // Locking first is optional; an open question can be revealed directly.
    if (m_status != Status::Running || (m_phase != Phase::Open && m_phase != Phase::Locked))
        return false;
    m_phase = Phase::Revealed;
    return true;
}

bool LiveTestSession::finish()
{
    if (!running())
        return false;
    // With the phase back at None, revealedCount() relies on the Finished status to count the last
    // question opened, even if it was never revealed.
    m_status = Status::Finished;
    m_phase = Phase::None;
    return true;
}

bool LiveTestSession::cancel()
{
    if (!running())
        return false;
    // The phase stays as it was, so a snapshot of a cancelled test still carries the question it
    // stopped at.
    m_status = Status::Cancelled;
    return true;
}

void LiveTestSession::join(const QString &studentId)
{
    // Comes before the status checks so that a student who already joined can join again after the
    // end without being refused, and keeps their answers.
    if (m_joined.contains(studentId))
        return;
    if (m_status == Status::Finished)
        throw LiveTestRefusal(QStringLiteral("This live test has ended."));
    if (m_status == Status::Cancelled)
        throw LiveTestRefusal(QStringLiteral("This live test was cancelled."));
    m_joined.append(studentId);
    m_students.insert(studentId, {});
}

QJsonObject LiveTestSession::answer(const QString &studentId, const QString &questionId,
    const QJsonValue &optionIds, const QJsonValue &numeric, std::optional<qint64> lagMs, qint64 nowMs)
{
    // Also keeps the operator[] below from creating a run for a student who is not in m_joined.
    if (!m_joined.contains(studentId))
        throw LiveTestRefusal(QStringLiteral("Join the live test first."));
    StudentRun &student = m_students[studentId];
    // The lag is kept even if the answer is then refused. Clamping bounds how far a reported lag
    // can stretch the deadline; a negative one becomes 0 and so never shortens it.
    if (lagMs)
        student.lagMs = std::clamp<qint64>(*lagMs, 0, maxLagMs);
    // The id is compared with the current question so that an answer arriving after the next one
    // opened is not stored against the wrong question.
    if (m_status != Status::Running || m_index < 0
        || current().value(QStringLiteral("id")).toString() != questionId)
        return notTaken(QStringLiteral("This question is no longer open."));
    if (m_phase == Phase::Revealed)
        return notTaken(QStringLiteral("The answer has been revealed."));
    // The first accepted answer is final. A refused one is not stored, so the student may try
    // again while there is time.
    if (student.answers.contains(questionId))
        return notTaken(QStringLiteral("You have already answered this question."));
    // With a deadline of 21000 and a lag of 300, an answer at 21300 is taken and one at 21301 is
    // not.
    if (nowMs > m_deadlineMs + student.lagMs)
        return notTaken(QStringLiteral("Time is up for this question."));
    const auto read = readAnswer(current(), optionIds, numeric);
    if (const QString *reason = std::get_if<QString>(&read))
        return notTaken(*reason);
    student.answers.insert(questionId, std::get<QJsonObject>(read));
    return {{QStringLiteral("accepted"), true}, {QStringLiteral("reason"), QJsonValue::Null}};
}

void LiveTestSession::reportLag(const QString &studentId, qint64 lagMs)
{
    if (m_joined.contains(studentId))
        m_students[studentId].lagMs = std::clamp<qint64>(lagMs, 0, maxLagMs);
}

QJsonObject LiveTestSession::invite() const
{
    return {{QStringLiteral("sessionId"), sessionId()}, {QStringLiteral("title"), title()},
        {QStringLiteral("status"), statusText(m_status)}, {QStringLiteral("questionCount"), questionCount()},
        {QStringLiteral("secondsPerQuestion"), secondsPerQuestion()},
        {QStringLiteral("materialId"), materialId()}};
}

// Empty before the first question opens. serverNow goes along with the start and deadline so that
// the receiver can work out the time left without trusting its own clock.
QJsonObject LiveTestSession::question(qint64 nowMs) const
{
    if (m_index < 0)
        return {};
    const QJsonObject &data = current();
    QJsonArray options;
    for (const QJsonValue &option : data.value(QStringLiteral("options")).toArray()) {
        // Copies only the id and text, so nothing else an option holds reaches students before the
        // reveal.
        options.append(QJsonObject{{QStringLiteral("id"), option.toObject().value(QStringLiteral("id"))},
            {QStringLiteral("text"), option.toObject().value(QStringLiteral("text"))}});
    }
    QJsonObject pushed{{QStringLiteral("index"), m_index}, {QStringLiteral("total"), questionCount()},
        {QStringLiteral("questionId"), data.value(QStringLiteral("id"))},
        {QStringLiteral("text"), data.value(QStringLiteral("text"))},
        {QStringLiteral("type"), questionType(data)}, {QStringLiteral("options"), options},
        {QStringLiteral("timeLimitMs"), limitMs(data)}, {QStringLiteral("serverStartTs"), m_startMs},
        {QStringLiteral("deadlineTs"), m_deadlineMs}, {QStringLiteral("serverNow"), nowMs}};
    if (const QString kind = data.value(QStringLiteral("mediaKind")).toString(); !kind.isEmpty()) {
        pushed.insert(QStringLiteral("mediaKind"), kind);
        // The path is appended to the base as it is, with no separator added.
        pushed.insert(QStringLiteral("mediaUrl"),
            m_setup.mediaBase + data.value(QStringLiteral("mediaPath")).toString());
    }
    if (data.contains(QStringLiteral("passage")))
        pushed.insert(QStringLiteral("passage"), data.value(QStringLiteral("passage")));
    return pushed;
}

QJsonObject LiveTestSession::locked() const
{
    if (m_index < 0)
        return {};
    return {{QStringLiteral("questionId"), current().value(QStringLiteral("id"))}};
}

QJsonObject LiveTestSession::revealFor(const QString &studentId) const
{
    if (m_index < 0)
        return {};
    const QJsonObject &data = current();
    // Empty when the student gave no answer, which then shows as an empty yourOptionIds and a null
    // yourNumeric.
    const QJsonObject given
        = m_students.value(studentId).answers.value(data.value(QStringLiteral("id")).toString());
    const bool numeric = questionType(data) == QLatin1String("NUMERIC");
    return {{QStringLiteral("questionId"), data.value(QStringLiteral("id"))},
        {QStringLiteral("correctOptionIds"),
            numeric ? QJsonArray() : data.value(QStringLiteral("correctOptionIds"))},
        {QStringLiteral("correctValue"),
            numeric ? orNull(data.value(QStringLiteral("correctValue"))) : QJsonValue()},
        {QStringLiteral("yourOptionIds"),
            given.value(QStringLiteral("selectedOptionIds")).isArray()
                ? given.value(QStringLiteral("selectedOptionIds"))
                : QJsonArray()},
        {QStringLiteral("yourNumeric"), orNull(given.value(QStringLiteral("numericValue")))},
        {QStringLiteral("correct"), rightOn(data, studentId)},
        {QStringLiteral("points"), pointsOf(data, studentId)}, {QStringLiteral("score"), scoreOf(studentId)},
        {QStringLiteral("rank"), rankOf(studentId)}, {QStringLiteral("of"), m_joined.size()}};
}

// Covers the questions counted by revealedCount(), so a test finished early is judged on the
// questions reached and not on its full length.
QJsonObject LiveTestSession::resultFor(const QString &studentId) const
{
    qint64 right = 0;
    qint64 wrong = 0;
    qint64 outOf = 0;
    for (qsizetype i = 0; i < revealedCount(); ++i) {
        const QJsonObject &data = m_questions.at(i);
        outOf += data.value(QStringLiteral("marks")).toInteger(1);
        // An unanswered question is neither right nor wrong, so the two counts can add up to less
        // than the questions revealed.
        if (rightOn(data, studentId))
            ++right;
        else if (m_students.value(studentId).answers.contains(data.value(QStringLiteral("id")).toString()))
            ++wrong;
    }
    // The badge goes by the share of the points there were to earn.
    const qint64 points = scoreOf(studentId);
    // Whole-number arithmetic avoids rounding: out of 10 points, 8 give GOLD (80 >= 80), 5 give
    // SILVER (10 >= 10) and 4 give BRONZE. With nothing to earn, outOf is 0 and the badge is
    // BRONZE.
    const QString badge = outOf > 0 && points * 10 >= outOf * 8 ? QStringLiteral("GOLD")
        : outOf > 0 && points * 2 >= outOf                      ? QStringLiteral("SILVER")
                                                                : QStringLiteral("BRONZE");
    return {{QStringLiteral("points"), points}, {QStringLiteral("rank"), rankOf(studentId)},
        {QStringLiteral("of"), m_joined.size()}, {QStringLiteral("badge"), badge},
        {QStringLiteral("correct"), right}, {QStringLiteral("wrong"), wrong}};
}

// Lets a student who connects midway catch up in one read. The four parts that depend on the
// moment start as null, so their keys are present at every stage.
QJsonObject LiveTestSession::snapshotFor(const QString &studentId, qint64 nowMs) const
{
    QJsonObject snapshot{{QStringLiteral("sessionId"), sessionId()}, {QStringLiteral("title"), title()},
        {QStringLiteral("status"), statusText(m_status)}, {QStringLiteral("questionCount"), questionCount()},
        {QStringLiteral("secondsPerQuestion"), secondsPerQuestion()}, {QStringLiteral("serverNow"), nowMs},
        {QStringLiteral("questionState"), phaseText(m_phase)}, {QStringLiteral("score"), scoreOf(studentId)},
        {QStringLiteral("question"), QJsonValue::Null}, {QStringLiteral("myAnswer"), QJsonValue::Null},
        {QStringLiteral("revealed"), QJsonValue::Null}, {QStringLiteral("finished"), QJsonValue::Null}};
    if (m_status == Status::Finished) {
        snapshot.insert(QStringLiteral("finished"), resultFor(studentId));
        return snapshot;
    }
    if (m_index < 0 || m_phase == Phase::None)
        return snapshot;
    snapshot.insert(QStringLiteral("question"), question(nowMs));
    const QJsonObject given
        = m_students.value(studentId).answers.value(current().value(QStringLiteral("id")).toString());
    // A stored answer always has selectedOptionIds, even for a numeric question, so an empty
    // object means none was given.
    if (!given.isEmpty()) {
        snapshot.insert(QStringLiteral("myAnswer"),
            QJsonObject{{QStringLiteral("optionIds"), given.value(QStringLiteral("selectedOptionIds"))},
                {QStringLiteral("numeric"), orNull(given.value(QStringLiteral("numericValue")))}});
    }
    // The correct answer goes in only after the reveal; before that, the snapshot shows the
    // student just their own answer.
    if (m_phase == Phase::Revealed)
        snapshot.insert(QStringLiteral("revealed"), revealFor(studentId));
    return snapshot;
}

QString LiveTestSession::statusText(Status status)
{
    switch (status) {
    case Status::Lobby:
        return QStringLiteral("LOBBY");
    case Status::Running:
        return QStringLiteral("RUNNING");
    case Status::Finished:
        return QStringLiteral("FINISHED");
    case Status::Cancelled:
        return QStringLiteral("CANCELLED");
    }
    return {};
}

QString LiveTestSession::phaseText(Phase phase)
{
    switch (phase) {
    case Phase::None:
        return QStringLiteral("NONE");
    case Phase::Open:
        return QStringLiteral("OPEN");
    case Phase::Locked:
        return QStringLiteral("LOCKED");
    case Phase::Revealed:
        return QStringLiteral("REVEALED");
    }
    return {};
}

qint64 LiveTestSession::secondsPerQuestion() const
{
    return m_setup.test.value(QStringLiteral("secondsPerQuestion")).toInteger(20);
}

// A question's own limit wins over the test's, which itself falls back to 20 seconds, giving
// 20000.
qint64 LiveTestSession::limitMs(const QJsonObject &question) const
{
    return question.value(QStringLiteral("timeLimitSeconds")).toInteger(secondsPerQuestion()) * 1000;
}

bool LiveTestSession::rightOn(const QJsonObject &question, const QString &studentId) const
{
    const auto answer
        = m_students.value(studentId).answers.constFind(question.value(QStringLiteral("id")).toString());
    return answer != m_students.value(studentId).answers.constEnd() && markAnswer(question, *answer).correct;
}

// A wrong or missing answer earns 0 and nothing is taken off. The default of 1 mark must match the
// one in resultFor(), or the badge share would be off.
qint64 LiveTestSession::pointsOf(const QJsonObject &question, const QString &studentId) const
{
    return rightOn(question, studentId) ? question.value(QStringLiteral("marks")).toInteger(1) : 0;
}

// Adds up only revealed questions, so the score cannot give away whether an answer to the open
// question was right.
qint64 LiveTestSession::scoreOf(const QString &studentId) const
{
    qint64 score = 0;
    for (qsizetype i = 0; i < revealedCount(); ++i)
        score += pointsOf(m_questions.at(i), studentId);
    return score;
}

// Counts the students with a strictly higher score, so equal scores share a rank: scores of 5, 5
// and 3 rank 1, 1 and 3.
qint64 LiveTestSession::rankOf(const QString &studentId) const
{
    const qint64 mine = scoreOf(studentId);
    return 1 + std::count_if(m_joined.cbegin(), m_joined.cend(), [&](const QString &other) {
        return scoreOf(other) > mine;
    });
}

qsizetype LiveTestSession::revealedCount() const
{
    if (m_index < 0)
        return 0;
    // With the index at 2, this is 2 while that question is open or locked, and 3 once it is
    // revealed or the test has finished.
    return m_phase == Phase::Revealed || m_status == Status::Finished ? m_index + 1 : m_index;
}

} // namespace qv::sample
