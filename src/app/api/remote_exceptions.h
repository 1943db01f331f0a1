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
    // When the server raised the error. A request error comes before any of
    // the document runs (it cannot be parsed or names a field, argument or
    // type the schema lacks), and its answer has no "data" member. A field
    // error comes while resolving (a refusal such as "Attempt does not
    // exist") with "data" beside it, null or partial. Errors made locally
    // count as field errors.
    enum class Stage { Field, Request };

    explicit GraphqlException(QString message, Stage stage = Stage::Field)
        : m_message(std::move(message)), m_stage(stage)
    {
        setWhat(m_message);
    }
    const QString &message() const { return m_message; }
    Stage stage() const { return m_stage; }
    QString text() const override { return m_message; }

private:
    QString m_message;
    Stage m_stage;
};

// The backend no longer accepts the session's token.
class SessionExpiredException : public GraphqlException
{
public:
    using GraphqlException::GraphqlException;
};

} // namespace qv
