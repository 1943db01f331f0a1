// Hostile bytes through the hub client's readers: record framing over frames
// of any size, every record as a hub message and as a handshake answer, and
// the whole input as a negotiate answer. A reader may refuse (HubException);
// anything else the sanitizers see is a fault.
#include "signalr/hub_exception.h"
#include "signalr/hub_negotiate.h"
#include "signalr/hub_protocol.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (input.isEmpty())
        return 0;

    // The first byte picks the frame size, so that records split across
    // frames in every way.
    const qsizetype frameSize = 1 + static_cast<unsigned char>(input.front());
    const QByteArrayView stream = input.sliced(1);
    HubRecordReader reader(4096);
    for (qsizetype start = 0; start < stream.size(); start += frameSize) {
        QList<QByteArray> records;
        try {
            records = reader.feed(stream.sliced(start, std::min(frameSize, stream.size() - start)));
        } catch (const HubException &) {
            continue;
        }
        for (const QByteArray &record : records) {
            try {
                (void)parseHubMessage(record);
            } catch (const HubException &) { }
            try {
                (void)parseHubHandshakeResponse(record);
            } catch (const HubException &) { }
        }
    }

    try {
        const HubNegotiation negotiation = HubNegotiation::fromJson(stream);
        (void)hubNegotiateUrl(negotiation.redirectUrl);
        (void)hubWebSocketUrl(negotiation.redirectUrl, negotiation.connectionToken);
    } catch (const HubException &) { }
    return 0;
}
