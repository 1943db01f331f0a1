#pragma once

#include "live_test/live_test_hub.h"

#include <QObject>

#include <QCoroSignal>

#include <optional>

namespace qvtest {

// Opens the joins that wait for it.
class JoinGate : public QObject
{
    Q_OBJECT

public:
    void open() { Q_EMIT opened(); }

Q_SIGNALS:
    void opened();
};

// A live-test hub that records what it is asked, answers from its fields
// and gives the events a test pushes. With `gate` set, joins wait for it.
class FakeLiveTestHub : public qv::LiveTestHub
{
public:
    struct SentAnswer
    {
        QString sessionId;
        QString questionId;
        QStringList optionIds;
        std::optional<double> numeric;
        qint64 lagMs = 0;
    };

    QCoro::Task<> connect(QString owner) override
    {
        connects.append(owner);
        co_return;
    }
    QCoro::Task<qv::LiveSnapshot> join(QString sessionId) override
    {
        joins.append(sessionId);
        if (gate)
            co_await qCoro(gate, &JoinGate::opened);
        if (joinFailure)
            throw qv::LiveTestException(*joinFailure);
        co_return snapshot;
    }
    QCoro::Task<qv::LiveAnswerReply> answer(QString sessionId, QString questionId, QStringList optionIds,
        std::optional<double> numeric, qint64 lagMs) override
    {
        answers.append({sessionId, questionId, optionIds, numeric, lagMs});
        if (answerFailure)
            throw qv::LiveTestException(*answerFailure);
        co_return reply;
    }
    QCoro::Task<> reportLag(QString, qint64 lagMs) override
    {
        lagReports.append(lagMs);
        co_return;
    }
    QCoro::Task<> disconnect() override
    {
        ++disconnects;
        co_return;
    }

    void push(const qv::LiveTestEvent &pushed) { Q_EMIT received(pushed); }

    qv::LiveSnapshot snapshot;
    std::optional<QString> joinFailure;
    qv::LiveAnswerReply reply;
    std::optional<QString> answerFailure;
    JoinGate *gate = nullptr;

    QStringList connects;
    QStringList joins;
    QList<SentAnswer> answers;
    QList<qint64> lagReports;
    int disconnects = 0;
};

} // namespace qvtest
