#pragma once

#include <QString>

#include <exception>

namespace qv {

// Base of the app's own failures: carries the text that `what()` and
// `errorText` show.
class QvException : public std::exception
{
public:
    const char *what() const noexcept override { return m_what.constData(); }
    virtual QString text() const = 0;

protected:
    void setWhat(const QString &text) { m_what = text.toUtf8(); }

private:
    QByteArray m_what;
};

// The backend could not be reached or did not answer with a GraphQL object.
// `cause` is the transport's own description (a time-out, a socket error) or
// "HTTP <status>" optionally followed by ": no data".
class NetworkException : public QvException
{
public:
    explicit NetworkException(QString cause) : m_cause(std::move(cause)) { setWhat(text()); }
    const QString &cause() const { return m_cause; }
    QString text() const override { return QStringLiteral("Network error: ") + m_cause; }

private:
    QString m_cause;
};

// The backend answered with a GraphQL error; `message` is shown to users as is.
class GraphqlException : public QvException
{
public:
    explicit GraphqlException(QString message) : m_message(std::move(message)) { setWhat(m_message); }
    const QString &message() const { return m_message; }
    QString text() const override { return m_message; }

private:
    QString m_message;
};

// The backend no longer accepts the session's token.
class SessionExpiredException : public GraphqlException
{
public:
    using GraphqlException::GraphqlException;
};

} // namespace qv
