#pragma once

#include "media/video/hls_variants.h"

#include <QString>

#include <chrono>
#include <optional>

namespace qv {

// The player's way out of a playback error: ask the host for a fresh
// address; when a second error comes within 60 s, fall back once to the
// lowest variant; after that, give up and show the failure.
namespace recovery {

using Clock = std::chrono::steady_clock;

enum class AfterError { renew, giveUp };

// An error `now`, the last one (or the last "Try again") at `lastError`.
AfterError afterError(std::optional<Clock::time_point> lastError, Clock::time_point now);

// The height to fall back to when giving up, or none when the failure shows:
// only once per video, never for a live stream, only with two variants or
// more and when the lowest is not already chosen.
std::optional<int> fallBackHeight(
    bool downgraded, bool live, const QList<Variant> &variants, std::optional<int> chosen);

// Whether a new address from the host plays another stream (its path
// differs), which arms the fall-back again and clears the failure text; a
// renewed signature of the same stream keeps both.
bool anotherStream(const QString &before, const QString &after);

} // namespace recovery
} // namespace qv
