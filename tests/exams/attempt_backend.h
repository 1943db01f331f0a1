#pragma once

#include "fixture_server.h"
#include "manual_attempt_clock.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace qvtest {

using namespace Qt::StringLiterals;

// A loopback backend for one attempt: it starts it, keeps the answers each
// accepted save carries (and every answer each save request carried, in
// arrival order), and hands it in. Every answer carries a "date" header of
// the manual clock plus `skew`. `saveFault` may answer a save in its place
// (a dropped connection, a 503, a refusal); `submitFault` likewise.
class AttemptBackend
{
public:
    using Answer = FixtureServer::Answer;

    explicit AttemptBackend(ManualAttemptClock &clock) : m_clock(clock)
    {
        server.setHandler([this](const FixtureServer::Request &request) { return dated(answer(request)); });
    }

    // Questions "q1" … "qN": single choice with options a to d, except those
    // named numeric.
    void setQuestions(int count, QStringList numeric = {})
    {
        questions = QJsonArray();
        for (int i = 1; i <= count; ++i) {
            const QString id = QStringLiteral("q%1").arg(i);
            QJsonArray options;
            for (const char *option : {"a", "b", "c", "d"})
                options.append(QJsonObject{{u"id"_s, QString::fromLatin1(option)}, {u"text"_s, u"Option"_s}});
            questions.append(
                QJsonObject{{u"id"_s, id}, {u"type"_s, numeric.contains(id) ? u"NUMERIC"_s : u"MCQ_SINGLE"_s},
                    {u"text"_s, u"Question %1"_s.arg(i)}, {u"marks"_s, 4}, {u"blankCount"_s, 0},
                    {u"options"_s, numeric.contains(id) ? QJsonArray() : options}});
        }
    }

    // The deadline, on the backend's clock (the manual clock plus `skew`).
    void setDeadlineIn(std::chrono::seconds fromNow)
    {
        deadline = m_clock.local.addSecs((skew + fromNow).count()).toString(Qt::ISODate);
    }

    // The requests whose document names `field`.
    QList<FixtureServer::Request> sent(const QString &field) const
    {
        QList<FixtureServer::Request> found;
        for (const FixtureServer::Request &request : server.requests()) {
            if (request.json().value(u"query").toString().contains(field))
                found.append(request);
        }
        return found;
    }

    FixtureServer server;
    std::chrono::seconds skew{0};
    QJsonArray questions;
    std::optional<QString> deadline;
    // Answers the backend keeps, by question id.
    QHash<QString, QJsonObject> kept;
    // Every answer that arrived in a save request, in arrival order.
    QList<QJsonObject> arrived;
    std::function<std::optional<Answer>(const QJsonObject &variables)> saveFault;
    std::function<std::optional<Answer>()> submitFault;
    // What the backend had kept when the submit arrived that it accepted.
    std::optional<QHash<QString, QJsonObject>> keptAtSubmit;
    bool submitted = false;
    // myAttempts: the state of the attempt there.
    QString attemptState = u"IN_PROGRESS"_s;
    // Whether the coaching has released the results.
    bool resultVisible = true;

private:
    Answer dated(Answer answer) const { return answer.withHeader("date", m_clock.dateHeader(skew)); }

    QJsonObject summary() const
    {
        return {{u"attemptId"_s, u"att-1"_s}, {u"testId"_s, u"t1"_s}, {u"testTitle"_s, u"Test"_s},
            {u"attemptNumber"_s, 1}, {u"state"_s, submitted ? u"SUBMITTED"_s : attemptState},
            {u"startedAt"_s, u"2026-03-02T09:00:00Z"_s},
            {u"submittedAt"_s, submitted ? QJsonValue(u"2026-03-02T09:30:00Z"_s) : QJsonValue()},
            {u"score"_s, QJsonValue()}, {u"maxScore"_s, 40}, {u"resultVisible"_s, resultVisible}};
    }

    Answer answer(const FixtureServer::Request &request)
    {
        static const QRegularExpression root(QStringLiteral("(Quorvel_tutor\\w+)"));
        const QJsonObject body = request.json();
        const QString field = root.match(body.value(u"query").toString()).captured(1);
        const QJsonObject variables = body.value(u"variables").toObject();
        if (field == u"Quorvel_tutorStartAttempt") {
            QJsonArray answers;
            for (const QJsonObject &answer : std::as_const(kept))
                answers.append(answer);
            return Answer::data({{field,
                QJsonObject{{u"attemptId"_s, u"att-1"_s}, {u"testId"_s, u"t1"_s}, {u"title"_s, u"Test"_s},
                    {u"startedAt"_s, u"2026-03-02T09:00:00Z"_s},
                    {u"deadlineAt"_s, deadline ? QJsonValue(*deadline) : QJsonValue()},
                    {u"questions"_s, questions}, {u"answers"_s, answers},
                    {u"questionTimes"_s, QJsonArray()}}}});
        }
        if (field == u"Quorvel_tutorSaveAnswers") {
            for (const QJsonValue &answer : variables.value(u"answers").toArray())
                arrived.append(answer.toObject());
            if (saveFault) {
                if (std::optional<Answer> fault = saveFault(variables))
                    return *fault;
            }
            for (const QJsonValue &answer : variables.value(u"answers").toArray())
                kept.insert(answer.toObject().value(u"questionId").toString(), answer.toObject());
            return Answer::data({{field, true}});
        }
        if (field == u"Quorvel_tutorSubmitAttempt") {
            if (submitFault) {
                if (std::optional<Answer> fault = submitFault())
                    return *fault;
            }
            keptAtSubmit = kept;
            submitted = true;
            return Answer::data({{field, summary()}});
        }
        if (field == u"Quorvel_tutorMyAttempts")
            return Answer::data({{field, QJsonArray{summary()}}});
        return Answer::graphqlError(u"no answer for "_s + field);
    }

    ManualAttemptClock &m_clock;
};

} // namespace qvtest
