#pragma once

#include <QByteArray>

#include <chrono>

class QTcpSocket;

// What a hostile HTTP server does to a client, written straight to the
// socket of a test server. Each writer lives with its socket and stops when
// the peer goes away.
namespace qvtest {

// Writes `bytes` one byte every `interval`: an answer that never stalls long
// enough for an inactivity limit, yet never ends in any useful time.
void writeSlowly(QTcpSocket *socket, QByteArray bytes, std::chrono::milliseconds interval);

// Writes `head` (which must announce "transfer-encoding: chunked"), then
// chunks of `chunk` as fast as the peer takes them, for ever.
void writeEndlessly(QTcpSocket *socket, QByteArray head, QByteArray chunk);

} // namespace qvtest
