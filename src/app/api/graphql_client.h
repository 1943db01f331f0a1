#pragma once

#include "api/remote_exceptions.h"
#include "api/server_clock.h"
#include "config.h"
#include "json/json_text.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qv {

// Told that the server refused `token` without a reason.
using ExpiredCallback = std::function<void(const QString &token)>;
// Told that the server ended the session for `token` and said why.
using SignedOutCallback = std::function<void(const QString &token, const QString &reason)>;

// Carries one GraphQL document to the backend's single endpoint and turns the
// answer into the "data" object or one of the three remote failures. Immutable
// once built: owners build a new one when the token or address changes.
class GraphqlClient
{
public:
    static constexpr std::chrono::milliseconds defaultTimeout{30'000};
    // Far above the largest real answer.
    static constexpr qint64 defaultMaxAnswerSize = 64 * 1024 * 1024;

    struct Options
    {
        std::optional<QString> token;
        ExpiredCallback onExpired;
        SignedOutCallback onSignedOut;
        // The limit on the whole exchange, answer body included.
        std::chrono::milliseconds timeout = defaultTimeout;
        // Where the answers' "date" headers are noted; the process's clock
        // when none.
        ServerClock *clock = nullptr;
        // The longest answer body taken; a longer one fails unread.
        qint64 maxAnswerSize = defaultMaxAnswerSize;
    };

    // `client` is the process-wide HTTP client and must outlive this object.
    // The endpoint is the configured backend's GraphQL address, so the token
    // never travels to any other host.
    GraphqlClient(const AppConfig &config, QNetworkAccessManager &client, Options options);
    // Without a token or callbacks, with the default limit.
    GraphqlClient(const AppConfig &config, QNetworkAccessManager &client);

    const QUrl &endpoint() const { return m_endpoint; }
    const std::optional<QString> &token() const { return m_options.token; }
    std::chrono::milliseconds timeout() const { return m_options.timeout; }

    // Sends one document and returns the answer's "data" object.
    // Throws NetworkException, GraphqlException or SessionExpiredException.
    QCoro::Task<QJsonObject> query(QString document, QJsonObject variables = {}) const;
    // The same with variables whose keys go out in the order they were added
    // (a record whose field order the backend fixes).
    QCoro::Task<QJsonObject> queryOrdered(QString document, jsonText::Object variables) const;

    // The request body: {"query": document, "variables": variables}, in that
    // key order.
    static QByteArray encodeBody(const QString &document, const QJsonObject &variables);
    static QByteArray encodeBody(const QString &document, const jsonText::Object &variables);

    // The present moment on the backend's clock (the process's one).
    static QDateTime serverNow();
    // Backend clock minus local clock, as last observed (the process's one).
    static std::chrono::milliseconds serverOffset();

private:
    QCoro::Task<QJsonObject> send(QByteArray requestBody) const;
    [[noreturn]] void expired(const QString &message, const std::optional<QString> &reason) const;

    QUrl m_endpoint;
    QNetworkAccessManager *m_client;
    Options m_options;
};

// The server's sign-out reason inside a GraphQL error's "extensions" object.
std::optional<QString> signedOutReason(const QJsonObject &extensions);

} // namespace qv
