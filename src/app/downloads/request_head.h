#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace qv {

// The head of one HTTP/1.x request to the loopback server.
struct RequestHead
{
    QByteArray method;
    // As sent: a path with its query, percent-encoded.
    QByteArray target;
    // Whether the client keeps the connection for another request.
    bool keepAlive = true;
};

// Reads a request head: the request line and the header lines, each ending
// in CRLF, up to and with the blank line. Nothing when it is malformed or
// announces a body (a non-zero or repeated Content-Length, any
// Transfer-Encoding): the server serves GET only and never reads a body.
std::optional<RequestHead> readRequestHead(QByteArrayView head);

} // namespace qv
