// Hostile request heads as a local client may send them to the offline
// loopback server: the reader may refuse, but what it reads is a GET-able
// request with a target of visible characters and no body behind it.
#include "downloads/request_head.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView head(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<RequestHead> request = readRequestHead(head);
    if (!request)
        return 0;
    if (request->method.isEmpty() || !request->target.startsWith('/'))
        std::abort();
    for (const char c : request->target) {
        if (c <= ' ' || c >= 0x7f)
            std::abort();
    }
    // A head read is whole: nothing after its blank line belongs to it.
    if (!head.endsWith("\r\n\r\n"))
        std::abort();
    return 0;
}
