#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <optional>

// A real HTTP server on 127.0.0.1 for tests: records every request and answers
// each with a scripted status, headers and body. It can also hold an answer
// back, stop in the middle of a body, or drop the connection.
class FixtureServer : public QAbstractHttpServer
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        Headers headers;
        QByteArray body;

        // The first header of that name, compared without case; empty if none.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        // The body read as a JSON object (an empty object if it is not one).
        QJsonObject json() const;
    };

    struct Answer
    {
        enum class Kind {
            Respond, // status, headers and body
            Stall, // never answer
            StallMidBody, // send the head and half of the body, then nothing
            Close, // drop the connection without an answer
            Trickle, // the head, then the body one byte every `interval`
            Endless, // the head, then a chunked body that never ends
            Announce, // a head announcing `announced` bytes, the body, then nothing
        };
        Kind kind = Kind::Respond;
        int status = 200;
        Headers headers;
        QByteArray body;
        std::chrono::milliseconds delay{0};
        std::chrono::milliseconds interval{0};
        qint64 announced = 0;

        static Answer json(const QJsonObject &object, int status = 200);
        static Answer data(const QJsonObject &data);
        // {"errors":[{"message":…,"extensions":{…}}]}: an error raised before
        // execution, as a server answers a document it cannot validate
        // (an unknown field, argument or type): no "data" member.
        static Answer graphqlError(
            const QString &message, const QJsonObject &extensions = {}, int status = 200);
        // {"errors":[{"message":…,"path":[path]}],"data":null}: an error raised
        // while resolving the root field `path`, as a business refusal comes.
        static Answer businessError(const QString &message, const QString &path);
        static Answer raw(int status, QByteArray body, Headers headers = {});
        static Answer stall();
        static Answer stallMidBody(QByteArray body);
        static Answer close();
        static Answer trickle(QByteArray body, std::chrono::milliseconds interval);
        // Status 200; the body repeats `chunk` for ever.
        static Answer endless(QByteArray chunk);
        // Status 200; the head announces `length` bytes, of which only
        // `start` comes.
        static Answer announce(qint64 length, QByteArray start = {});
        Answer withHeader(QByteArray name, QByteArray value) const;
    };

    using Handler = std::function<Answer(const Request &)>;

    FixtureServer();
    // The same over TLS with the certificate and key of `tls`; its address
    // is then "https://127.0.0.1:…".
    explicit FixtureServer(const QSslConfiguration &tls);
    ~FixtureServer() override;

    // Where the server listens, e.g. "http://127.0.0.1:41234".
    QString baseUrl() const;
    quint16 port() const { return m_port; }

    // Answers are taken in order; when none is queued the handler answers,
    // and without a handler the answer is a 404.
    void enqueue(Answer answer);
    void setHandler(Handler handler);

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void send(QTcpSocket *socket, const Answer &answer);

    quint16 m_port = 0;
    bool m_tls = false;
    QList<Request> m_requests;
    QList<Answer> m_queue;
    Handler m_handler;
};
