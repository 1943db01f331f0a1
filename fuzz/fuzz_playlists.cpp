// Hostile playlists through the player's reading of a master playlist and
// the offline helpers that list a media playlist's segments and rewrite it
// for the loopback server. The key address the rewrite replaces is the first
// line of the input, so that the fuzzer can make it match the tags below.
#include "downloads/offline_playlist.h"
#include "media/video/hls_variants.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QList<Variant> variants
        = parseVariants(text, QUrl(QStringLiteral("https://cdn.example/v/master.m3u8")));
    for (qsizetype i = 0; i < variants.size(); ++i) {
        // Highest first, one per height: the quality menu relies on it.
        if (i > 0 && variants[i - 1].height <= variants[i].height)
            std::abort();
        if (variantOf(variants, variants[i].height) != variants[i])
            std::abort();
    }
    (void)variantOf(variants, std::nullopt);

    const QStringList segments = segmentUrls(text);
    const QString keyUri = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString local = localPlaylist(text, keyUri);
    // The loopback server serves "s<n>.ts" for the n-th address of the
    // stored playlist: the rewrite keeps the count.
    if (segmentUrls(local).size() != segments.size())
        std::abort();
    return 0;
}
