#pragma once

#include <QSize>
#include <QString>

#include <array>

namespace qv {

// How a picked photo is brought under the caller's byte limit: for each
// longest-side limit in turn the photo is scaled down to it (when larger)
// and encoded as JPEG at each quality in turn; the first encoding that fits
// is the result.
struct PhotoLadder
{
    static constexpr std::array<int, 5> longSides{1600, 1280, 1024, 800, 640};
    static constexpr std::array<int, 3> qualities{82, 70, 58};
    // The limit callers accept unless they say otherwise (1 MiB).
    static constexpr qint64 defaultMaxBytes = 1048576;
    // A picked file larger than this is refused before it is read: it is far
    // beyond anything the app uploads.
    static constexpr qint64 largestPickedFile = 200LL * 1024 * 1024;
    // A photo of more pixels is refused before it is decoded (four bytes a
    // pixel: 256 MiB, as much as Qt lets one image take by default).
    static constexpr qint64 largestDecodedPixels = 64LL * 1024 * 1024;

    // `size` scaled down, keeping its proportions, so that its longer side is
    // `limit`: by height when it is taller than wide, else by width. A size
    // within the limit both ways stays as it is.
    static QSize fitted(QSize size, int limit);
    // Whether a photo of this name and byte count goes to the caller as it
    // was picked (a common format within the limit), as far as its name and
    // size tell.
    static bool keepsAsPicked(const QString &name, qint64 byteCount, qint64 maxBytes);
};

} // namespace qv
