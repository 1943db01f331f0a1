#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

namespace qv {

// The outcome of one wait inside the hub client (a start, a stop, an
// invocation), finished exactly once. Held by shared pointer so that a
// coroutine waiting on it outlives the connection that finishes it.
class HubCompletion : public QObject
{
    Q_OBJECT

public:
    bool isDone() const { return m_done; }
    const QJsonValue &result() const { return m_result; }
    const std::optional<QString> &error() const { return m_error; }

    void succeed(QJsonValue result = QJsonValue(QJsonValue::Undefined));
    void fail(QString error);

Q_SIGNALS:
    void finished();

private:
    bool m_done = false;
    QJsonValue m_result = QJsonValue(QJsonValue::Undefined);
    std::optional<QString> m_error;
};

} // namespace qv
