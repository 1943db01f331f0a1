/*
 * Answers three questions about a playback error from the arguments alone. The caller keeps the
 * time of the last error and whether it has already downgraded.
 */
#include "media/video/recovery_ladder.h"

#include <QUrl>

using namespace std::chrono_literals;

namespace qv::recovery {

AfterError afterError(std::optional<Clock::time_point> lastError, Clock::time_point now)
{
    // An error 59 s after the last one gives up, one after exactly 60 s renews.
    return lastError && now - *lastError < 60s ? AfterError::giveUp : AfterError::renew;
}

std::optional<int> fallBackHeight(
    bool downgraded, bool live, const QList<Variant> &variants, std::optional<int> chosen)
{
    // The size is checked before last() is read, since the list may be empty. The last entry is
    // the lowest because parseVariants sorts that way.
    if (downgraded || live || variants.size() < 2 || chosen == variants.last().height)
        return std::nullopt;
    return variants.last().height;
}

bool anotherStream(const QString &before, const QString &after)
{
    const auto pathOf = [](const QString &address) {
        const QUrl url(address, QUrl::TolerantMode);
        return url.isValid() ? url.path() : QString();
    };
    return pathOf(before) != pathOf(after);
}

} // namespace qv::recovery
