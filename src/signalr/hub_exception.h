#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace qv {

// The one failure of the hub client: a start that did not get through, a call
// on a connection that is not connected or that dropped, or an error the
// server gave for an invocation. `message()` holds the server's own text
// unchanged when the server gave one, so callers may look for words in it.
class HubException : public std::exception
{
public:
    explicit HubException(QString message);

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace qv
