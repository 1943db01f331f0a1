// Hostile "date" headers through the HTTP-date reader and the server clock
// that takes its offset from them.
#include "api/server_clock.h"

#include <cstddef>
#include <cstdint>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray value = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QDateTime localNow(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    (void)ServerClock::parseHttpDate(value);
    ServerClock clock;
    clock.noteDateHeader(value, localNow);
    (void)clock.now(localNow);
    return 0;
}
