#include "api/graphql_client.h"

#include "api/api_logging.h"
#include "api/server_clock.h"
#include "json/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QCoroNetworkReply>

#include <algorithm>
#include <memory>

namespace qv {

namespace {

const QString kExpiredMessage = QStringLiteral("Your sign-in has expired.");
const QString kFallbackMessage = QStringLiteral("Something went wrong.");

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection-level errors 1-99 and proxy errors 101-199;
    // everything above is an HTTP answer that did arrive.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

std::optional<QJsonObject> parseObject(const QByteArray &body)
{
    // The parser reads UTF-8 itself and fails on invalid sequences, so the
    // bytes are parsed once, without a detour through text. A byte-order mark
    // is skipped, as a UTF-8 decoder would.
    const QByteArrayView bom("\xEF\xBB\xBF");
    const QByteArray json = body.startsWith(bom)
        ? QByteArray::fromRawData(body.constData() + bom.size(), body.size() - bom.size())
        : body;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

GraphqlClient::GraphqlClient(const AppConfig &config, QNetworkAccessManager &client, Options options)
    : m_endpoint(config.graphqlUri()), m_client(&client), m_options(std::move(options))
{ }

GraphqlClient::GraphqlClient(const AppConfig &config, QNetworkAccessManager &client)
    : GraphqlClient(config, client, Options{})
{ }

QByteArray GraphqlClient::encodeBody(const QString &document, const QJsonObject &variables)
{
    // The key order is the one the backend documents, whatever order
    // QJsonObject would choose.
    return jsonText::Object()
        .add(QStringLiteral("query"), document)
        .add(QStringLiteral("variables"), variables)
        .text();
}

QByteArray GraphqlClient::encodeBody(const QString &document, const jsonText::Object &variables)
{
    return jsonText::Object()
        .add(QStringLiteral("query"), document)
        .raw(QStringLiteral("variables"), variables.text())
        .text();
}

QDateTime GraphqlClient::serverNow()
{
    return ServerClock::shared().now().toLocalTime();
}

std::chrono::milliseconds GraphqlClient::serverOffset()
{
    return ServerClock::shared().offset();
}

QCoro::Task<QJsonObject> GraphqlClient::query(QString document, QJsonObject variables) const
{
    return send(encodeBody(document, variables));
}

QCoro::Task<QJsonObject> GraphqlClient::queryOrdered(QString document, jsonText::Object variables) const
{
    return send(encodeBody(document, variables));
}

QCoro::Task<QJsonObject> GraphqlClient::send(QByteArray requestBody) const
{
    QNetworkRequest request(m_endpoint);
    request.setRawHeader("content-type", "application/json");
    request.setRawHeader("accept", "application/json");
    if (m_options.token)
        request.setRawHeader("authorization", "Bearer " + m_options.token->toUtf8());
    // A redirect to another host must not carry the token along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(m_client->post(request, requestBody));

    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply.get(), [&timedOut, raw = reply.get()] {
        timedOut = true;
        raw->abort();
    });
    limit.start(m_options.timeout);
    // The time limit bounds time, not bytes. The body is taken as it comes
    // and dropped, without reading on, once it or its announced length passes
    // the size limit. A limited read buffer (a megabyte, or the limit when
    // smaller) keeps the network thread from running ahead of this loop:
    // while it is ahead Qt holds readyRead back, for ever with an endless
    // body. Qt drops a buffer size set before the request has started, hence
    // the queued call.
    QByteArray body;
    bool tooLong = false;
    const auto take = [&body, &tooLong, raw = reply.get(), max = m_options.maxAnswerSize] {
        const QVariant announced = raw->header(QNetworkRequest::ContentLengthHeader);
        body += raw->readAll();
        if ((announced.isValid() && announced.toLongLong() > max) || body.size() > max) {
            tooLong = true;
            body.clear();
            raw->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), take);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    QMetaObject::invokeMethod(
        reply.get(),
        [raw = reply.get(), max = m_options.maxAnswerSize] {
            raw->setReadBufferSize(std::min<qint64>(max + 1, 1024 * 1024));
        },
        Qt::QueuedConnection);
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    limit.stop();
    if (!tooLong && !timedOut)
        take();

    if (tooLong) {
        qCInfo(lcApi) << "GraphQL answer longer than" << m_options.maxAnswerSize << "bytes";
        throw NetworkException(QStringLiteral("the answer is longer than %1")
                                   .arg(QLocale::c().formattedDataSize(m_options.maxAnswerSize, 0)));
    }
    if (timedOut) {
        qCInfo(lcApi) << "GraphQL request timed out after" << m_options.timeout.count() << "ms";
        throw NetworkException(
            QStringLiteral("the request timed out after %1 s").arg(m_options.timeout.count() / 1000.0));
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !statusAttribute.isValid()) {
        qCInfo(lcApi) << "GraphQL request failed:" << reply->error();
        throw NetworkException(reply->errorString());
    }
    const int status = statusAttribute.toInt();

    (m_options.clock ? *m_options.clock : ServerClock::shared()).noteDateHeader(reply->rawHeader("date"));

    if (status == 401) {
        std::optional<QString> reason;
        if (reply->hasRawHeader("x-student-signed-out"))
            reason = QString::fromUtf8(reply->rawHeader("x-student-signed-out"));
        expired(kExpiredMessage, reason);
    }

    const auto object = parseObject(body);
    if (!object)
        throw NetworkException(QStringLiteral("HTTP %1").arg(status));

    const QJsonValue errors = object->value(QStringLiteral("errors"));
    if (errors.isArray() && !errors.toArray().isEmpty()) {
        const QJsonObject first = errors.toArray().first().toObject();
        const QJsonValue messageValue = first.value(QStringLiteral("message"));
        const std::optional<QString> message
            = messageValue.isString() ? std::optional(messageValue.toString().trimmed()) : std::nullopt;
        const QJsonObject extensions = first.value(QStringLiteral("extensions")).toObject();
        const QString code = extensions.value(QStringLiteral("code")).toString();
        if (code == QLatin1String("AUTH_NOT_AUTHENTICATED") || code == QLatin1String("AUTH_NOT_AUTHORIZED"))
            expired(message.value_or(kExpiredMessage), signedOutReason(extensions));
        // Only an error raised before execution comes without "data".
        const auto stage = object->contains(QStringLiteral("data")) ? GraphqlException::Stage::Field
                                                                    : GraphqlException::Stage::Request;
        throw GraphqlException(message && !message->isEmpty() ? *message : kFallbackMessage, stage);
    }

    const QJsonValue data = object->value(QStringLiteral("data"));
    if (!data.isObject())
        throw NetworkException(QStringLiteral("HTTP %1: no data").arg(status));
    co_return data.toObject();
}

void GraphqlClient::expired(const QString &message, const std::optional<QString> &reason) const
{
    if (!m_options.token)
        throw SessionExpiredException(message);
    if (reason && m_options.onSignedOut)
        m_options.onSignedOut(*m_options.token, *reason);
    else if (m_options.onExpired)
        m_options.onExpired(*m_options.token);
    throw SessionExpiredException(message);
}

std::optional<QString> signedOutReason(const QJsonObject &extensions)
{
    const QJsonValue direct = extensions.value(QStringLiteral("signedOut"));
    if (direct.isString() && !direct.toString().isEmpty())
        return direct.toString();
    const QJsonValue nested = extensions.value(QStringLiteral("remote"))
                                  .toObject()
                                  .value(QStringLiteral("extensions"))
                                  .toObject()
                                  .value(QStringLiteral("signedOut"));
    // A nested reason counts even when empty: the server said the session ended.
    if (nested.isString())
        return nested.toString();
    return std::nullopt;
}

} // namespace qv
