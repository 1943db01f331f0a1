#pragma once

#include "live_test/live_test_events.h"
#include "live_test/live_test_models.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <exception>
#include <optional>

// The live-test hub: joining a session, answering, reporting the video lag,
// and the session's pushes as `event`s. It never decides when to connect or
// join; the live-test controller does.
namespace qv {

// The one failure of the live-test hub; its text may be shown to the
// student as it is (English only).
class LiveTestException : public std::exception
{
public:
    explicit LiveTestException(QString message);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The server's verdict on one answer.
struct LiveAnswerReply
{
    bool accepted = true;
    // Why it was refused, in the server's words.
    std::optional<QString> reason;

    bool operator==(const LiveAnswerReply &) const = default;
};

// The text of a failure: a hub failure's message, any other one's what().
QString failureText(const std::exception &error);
// The server cannot call a method it lacks or cannot bind: "Failed to
// invoke", "Method does not exist" or "Unknown hub method".
bool isHubBindingFailure(const QString &errorText);
// What a server's hub raised (the text after "HubException:", trimmed);
// anything else gives "The live test could not be reached. Check your
// internet."
QString readableHubError(const QString &errorText);

class LiveTestHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Connects for `owner` (who the connection is for: the coaching and the
    // student), or keeps the connection already made for them. The access
    // token is asked at every attempt, so a renewed token needs no new
    // connection. Throws when the start fails.
    virtual QCoro::Task<> connect(QString owner) = 0;
    // Joins a session. Throws LiveTestException, or ModelReadException for
    // a snapshot that breaks a reading rule.
    virtual QCoro::Task<LiveSnapshot> join(QString sessionId) = 0;
    // Sends an answer with the lag (clamped to 0..30000 ms). Throws
    // LiveTestException, or ModelReadException for a reason that is no text.
    virtual QCoro::Task<LiveAnswerReply> answer(QString sessionId, QString questionId, QStringList optionIds,
        std::optional<double> numeric, qint64 lagMs)
        = 0;
    // Tells the server the lag (clamped to 0..30000 ms); never throws.
    virtual QCoro::Task<> reportLag(QString sessionId, qint64 lagMs) = 0;
    // Stops and forgets the connection; never throws.
    virtual QCoro::Task<> disconnect() = 0;

Q_SIGNALS:
    // Reaches the listeners present when it happens; nothing is replayed.
    void received(const qv::LiveTestEvent &event);
};

} // namespace qv
