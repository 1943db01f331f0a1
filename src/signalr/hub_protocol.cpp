/*
 * Turns bytes from a hub into messages and messages into bytes, as JSON records that each end in a
 * separator. HubRecordReader cuts incoming frames into records and keeps an unfinished tail for
 * its next call; parseHubMessage and parseHubHandshakeResponse each read one record without its
 * separator. The functions for outgoing records put the separator on themselves. Input that breaks
 * the format or the size limit ends in HubException.
 */
#include "signalr/hub_protocol.h"

#include "signalr/hub_exception.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <utility>

namespace qv {

namespace {

const QString kType = QStringLiteral("type");
const QString kInvocationId = QStringLiteral("invocationId");
const QString kTarget = QStringLiteral("target");
const QString kArguments = QStringLiteral("arguments");
const QString kResult = QStringLiteral("result");
const QString kError = QStringLiteral("error");
const QString kItem = QStringLiteral("item");
const QString kAllowReconnect = QStringLiteral("allowReconnect");
const QString kSequenceId = QStringLiteral("sequenceId");

// Broken JSON and valid JSON that is no object, such as an array, fail alike with the caller's
// text.
QJsonObject readObject(QByteArrayView record, const char *what)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(record.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw HubException(QLatin1String(what));
    return document.object();
}

// The text under `key`, which must be a non-empty string.
QString requiredText(const QJsonObject &object, const QString &key, const QString &failure)
{
    const QJsonValue value = object.value(key);
    if (!value.isString() || value.toString().isEmpty())
        throw HubException(failure);
    return value.toString();
}

} // namespace

HubRecordReader::HubRecordReader(qsizetype maxRecordSize) : m_maxRecordSize(maxRecordSize) { }

// Frames and records need not line up. With "|" as the separator, "a|bc" gives "a" and keeps "bc";
// a following "d|" then gives "bcd".
QList<QByteArray> HubRecordReader::feed(QByteArrayView frame)
{
    const auto refuseLongerThanLimit = [this](qsizetype length) {
        if (length <= m_maxRecordSize)
            return;
        // Cleared before the throw, so that the kept piece is not joined to later input. Records
        // already cut from the same frame are lost with the exception.
        m_pending.clear();
        throw HubException(
            QStringLiteral("A message from the server is longer than %1 bytes.").arg(m_maxRecordSize));
    };
    QList<QByteArray> records;
    qsizetype start = 0;
    for (qsizetype end = frame.indexOf(hubRecordSeparator); end >= 0;
         end = frame.indexOf(hubRecordSeparator, start)) {
        // Tested before anything is copied, counting the kept tail as well: with a limit of 10, a
        // tail of 6 and a piece of 5 make 11 and are refused.
        refuseLongerThanLimit(m_pending.size() + (end - start));
        if (m_pending.isEmpty()) {
            records.append(frame.sliced(start, end - start).toByteArray());
        } else {
            m_pending.append(frame.sliced(start, end - start));
            records.append(std::exchange(m_pending, {}));
        }
        start = end + 1;
    }
    // The unfinished tail is measured too, or a record that never ends would grow without bound.
    refuseLongerThanLimit(m_pending.size() + (frame.size() - start));
    m_pending.append(frame.sliced(start));
    return records;
}

HubMessage parseHubMessage(QByteArrayView record)
{
    const QJsonObject object = readObject(record, "Invalid payload.");
    const QJsonValue type = object.value(kType);
    if (!type.isDouble())
        throw HubException(QStringLiteral("Invalid payload."));

    HubMessage message;
    // A number that is not a whole int, such as 1.5, becomes 0.
    message.type = type.toInt();
    // There is no default case: a type not listed comes back with only its number set, and the
    // receiver decides what to do with it.
    switch (static_cast<HubMessageType>(message.type)) {
    case HubMessageType::Invocation: {
        const QString failure = QStringLiteral("Invalid payload for Invocation message.");
        message.target = requiredText(object, kTarget, failure);
        // A missing id means that no completion is wanted, but an id that is present and empty is
        // an error.
        if (object.contains(kInvocationId))
            message.invocationId = requiredText(object, kInvocationId, failure);
        const QJsonValue arguments = object.value(kArguments);
        // Missing arguments give an empty list; null or another kind of value is refused.
        if (!arguments.isUndefined() && !arguments.isArray())
            throw HubException(failure);
        message.arguments = arguments.toArray();
        break;
    }
    case HubMessageType::StreamItem:
        message.invocationId
            = requiredText(object, kInvocationId, QStringLiteral("Invalid payload for StreamItem message."));
        message.result = object.value(kItem);
        break;
    case HubMessageType::Completion: {
        const QString failure = QStringLiteral("Invalid payload for Completion message.");
        message.invocationId = requiredText(object, kInvocationId, failure);
        const QJsonValue error = object.value(kError);
        const QJsonValue result = object.value(kResult);
        // An error together with a result contradicts itself and is refused, though a null result
        // is let through. An empty error text counts as no error, so the result is taken.
        if (error.isString() && !error.toString().isEmpty()) {
            if (!result.isUndefined() && !result.isNull())
                throw HubException(failure);
            message.error = error.toString();
        } else if (error.isUndefined() || error.isNull() || error.isString()) {
            message.result = result;
        } else {
            throw HubException(failure);
        }
        break;
    }
    case HubMessageType::Close: {
        const QJsonValue error = object.value(kError);
        if (error.isString() && !error.toString().isEmpty())
            message.error = error.toString();
        // Unless the server says true, no reconnect is allowed.
        message.allowReconnect = object.value(kAllowReconnect).toBool(false);
        break;
    }
    case HubMessageType::Ack:
    case HubMessageType::Sequence:
        // The number is only checked for being there; it is not passed on.
        if (!object.value(kSequenceId).isDouble())
            throw HubException(QStringLiteral("Invalid SequenceId."));
        break;
    case HubMessageType::StreamInvocation:
    case HubMessageType::CancelInvocation:
    case HubMessageType::Ping:
        break;
    }
    return message;
}

QByteArray hubHandshakeRequest()
{
    return QByteArrayLiteral("{\"protocol\":\"json\",\"version\":1}\x1e");
}

std::optional<QString> parseHubHandshakeResponse(QByteArrayView record)
{
    const QJsonObject object = readObject(record, "Error parsing handshake response.");
    // No error means that the handshake was accepted. Unlike in a Completion, an empty error text
    // is still returned as an error.
    const QJsonValue error = object.value(kError);
    if (error.isUndefined() || error.isNull())
        return std::nullopt;
    if (!error.isString())
        throw HubException(QStringLiteral("Error parsing handshake response."));
    return error.toString();
}

QByteArray encodeHubRecord(const QJsonObject &message)
{
    // JSON writes control characters inside strings as escapes, so the separator cannot turn up
    // within the record.
    QByteArray record = QJsonDocument(message).toJson(QJsonDocument::Compact);
    record.append(hubRecordSeparator);
    return record;
}

QByteArray hubInvocationRecord(
    const QString &invocationId, const QString &target, const QJsonArray &arguments)
{
    QJsonObject message{
        {kType, static_cast<int>(HubMessageType::Invocation)}, {kTarget, target}, {kArguments, arguments}};
    // The server answers with a completion only if there is an id, which is how invoke and send
    // differ.
    if (!invocationId.isEmpty())
        message.insert(kInvocationId, invocationId);
    return encodeHubRecord(message);
}

QByteArray hubCompletionErrorRecord(const QString &invocationId, const QString &error)
{
    return encodeHubRecord(QJsonObject{{kType, static_cast<int>(HubMessageType::Completion)},
        {kInvocationId, invocationId}, {kError, error}});
}

QByteArray hubPingRecord()
{
    // Fixed text, as a ping carries nothing but its type number, with the separator at the end.
    return QByteArrayLiteral("{\"type\":6}\x1e");
}

QByteArray hubCloseRecord()
{
    return QByteArrayLiteral("{\"type\":7}\x1e");
}

} // namespace qv
