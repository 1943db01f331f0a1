/*
 * Parses one complete request head strictly: anything irregular, or any sign of a body, gives none
 * instead of a best guess. The text is cut into views of the caller's bytes, the request line is
 * checked first and then each field; method and target are copied, so the result does not depend
 * on the input buffer.
 */
#include "downloads/request_head.h"

#include <QList>

namespace qv {

namespace {

// RFC 9110's token characters.
bool isTokenChar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Visible ASCII only: no space, control or 8-bit byte.
bool isTarget(QByteArrayView text)
{
    if (text.isEmpty() || text.front() != '/')
        return false;
    for (const char c : text) {
        // Bytes from 0x80 up fail either way: they are negative where char is signed and above
        // 0x7f where it is not.
        if (c <= ' ' || c >= 0x7f)
            return false;
    }
    return true;
}

bool hasControl(QByteArrayView text)
{
    for (const char c : text) {
        // The test for c >= 0 lets 8-bit bytes through where char is signed. A lone CR or LF
        // counts as a control, as lines are split only at the pair.
        if ((c >= 0 && c < ' ' && c != '\t') || c == 0x7f)
            return true;
    }
    return false;
}

} // namespace

std::optional<RequestHead> readRequestHead(QByteArrayView head)
{
    if (!head.endsWith("\r\n\r\n"))
        return std::nullopt;
    // Removes the last line's end along with the blank line, so the split yields no empty field.
    head.chop(4);
    QList<QByteArrayView> lines;
    for (qsizetype start = 0;;) {
        const qsizetype end = head.indexOf(QByteArrayView("\r\n"), start);
        lines.append(head.sliced(start, (end < 0 ? head.size() : end) - start));
        if (end < 0)
            break;
        start = end + 2;
    }

    const QByteArrayView line = lines.takeFirst();
    // The target is all that lies between the first and last space: "GET /a b HTTP/1.1" gives "/a
    // b", which isTarget() refuses.
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype lastSpace = line.lastIndexOf(' ');
    if (firstSpace <= 0 || lastSpace <= firstSpace)
        return std::nullopt;
    RequestHead request;
    const QByteArrayView method = line.first(firstSpace);
    const QByteArrayView target = line.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    const QByteArrayView version = line.sliced(lastSpace + 1);
    if (!isToken(method) || !isTarget(target) || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return std::nullopt;
    request.method = method.toByteArray();
    request.target = target.toByteArray();
    // The version sets the default; a connection field below can override it.
    request.keepAlive = version == "HTTP/1.1";

    bool hasLength = false;
    for (const QByteArrayView field : std::as_const(lines)) {
        const qsizetype colon = field.indexOf(':');
        // A line folded onto the one before starts with a space, which no
        // token holds.
        if (colon <= 0 || !isToken(field.first(colon)))
            return std::nullopt;
        const QByteArray name = field.first(colon).toByteArray().toLower();
        const QByteArrayView value = field.sliced(colon + 1).trimmed();
        if (hasControl(value))
            return std::nullopt;
        if (name == "content-length") {
            // Only a single plain "0" passes, so the bytes after this head belong to the next
            // request.
            if (hasLength || value != "0")
                return std::nullopt;
            hasLength = true;
        } else if (name == "transfer-encoding") {
            return std::nullopt;
        } else if (name == "connection") {
            for (const QByteArray &option : value.toByteArray().toLower().split(',')) {
                if (option.trimmed() == "close")
                    request.keepAlive = false;
                else if (option.trimmed() == "keep-alive")
                    request.keepAlive = true;
            }
        }
    }
    return request;
}

} // namespace qv
