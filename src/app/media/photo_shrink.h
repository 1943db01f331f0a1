#pragma once

#include "media_records.h"

#include <optional>

namespace qv {

// What a picked photo becomes before it goes to the caller, decided away
// from the UI thread (decoding and encoding take a while).
//
// A photo in a common format (JPEG, PNG, WebP) within `maxBytes` that stands
// upright as stored goes as it was picked, without decoding. Any other is
// decoded (refused beyond PhotoLadder::largestDecodedPixels), turned upright
// by its orientation tag, laid on white where it is transparent, and encoded
// as JPEG down the photo ladder until it fits: "photo.jpg". None when it
// cannot be decoded or does not fit even at the ladder's last step.
std::optional<PickedFile> photoForUpload(PickedFile picked, qint64 maxBytes);

// The ladder alone: `bytes` decoded, upright, on white, as the first JPEG
// encoding of the ladder that fits in `maxBytes`.
std::optional<QByteArray> shrinkPhoto(const QByteArray &bytes, qint64 maxBytes);

} // namespace qv
