#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The JSON hub protocol, version 1: records are JSON objects each followed by
// the record separator 0x1E. Pure functions and values, no I/O.
namespace qv {

inline constexpr char hubRecordSeparator = '\x1e';
// Far above any record a hub sends; a record past it is refused rather than
// kept whole in memory.
inline constexpr qsizetype hubDefaultMaxRecordSize = 16 * 1024 * 1024;

enum class HubMessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
    Ack = 8,
    Sequence = 9,
};

// One record read. Only the fields of its type are filled; a type this client
// does not know keeps its number so the caller can ignore it.
struct HubMessage
{
    int type = 0;
    QString invocationId; // empty when the record has none
    QString target;
    QJsonArray arguments;
    // Completion: the result, Undefined when the record has none.
    QJsonValue result = QJsonValue(QJsonValue::Undefined);
    // Completion and Close: the server's error text, when it gave one.
    std::optional<QString> error;
    // Close: whether the client may reconnect.
    bool allowReconnect = false;

    bool is(HubMessageType kind) const { return type == static_cast<int>(kind); }
};

// Cuts a stream of frames into records. A frame may hold several records,
// and a record may arrive over several frames; the unfinished tail waits for
// the next frame.
class HubRecordReader
{
public:
    explicit HubRecordReader(qsizetype maxRecordSize = hubDefaultMaxRecordSize);

    // The records completed by `frame`, in order, without their separators.
    // Throws HubException once a record, finished or not, is longer than
    // the limit; the reader is empty afterwards.
    QList<QByteArray> feed(QByteArrayView frame);
    bool hasPartialRecord() const { return !m_pending.isEmpty(); }
    void clear() { m_pending.clear(); }

private:
    qsizetype m_maxRecordSize;
    QByteArray m_pending;
};

// Reads one record (without its separator).
// Throws HubException when it is not a valid hub message.
HubMessage parseHubMessage(QByteArrayView record);

// {"protocol":"json","version":1} and its separator.
QByteArray hubHandshakeRequest();
// Reads the server's answer to the handshake: the server's error text when it
// refused, none when it accepted. Throws HubException when it is malformed.
std::optional<QString> parseHubHandshakeResponse(QByteArrayView record);

// Writers; each gives one record with its separator.
QByteArray encodeHubRecord(const QJsonObject &message);
// Without an invocation id when `invocationId` is empty (no completion comes).
QByteArray hubInvocationRecord(
    const QString &invocationId, const QString &target, const QJsonArray &arguments);
QByteArray hubCompletionErrorRecord(const QString &invocationId, const QString &error);
QByteArray hubPingRecord();
QByteArray hubCloseRecord();

} // namespace qv
