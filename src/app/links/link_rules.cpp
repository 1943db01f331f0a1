#include "links/link_rules.h"

namespace qv {

bool isPlainHttpsAddress(const QUrl &address)
{
    // "https://@host" keeps an empty user part: the "@" alone is refused too.
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty()
        && !address.authority(QUrl::FullyEncoded).contains(u'@');
}

std::optional<QUrl> openableLink(const QUrl &address)
{
    if (!address.isValid())
        return std::nullopt;
    if (address.scheme() == QLatin1String("https"))
        return isPlainHttpsAddress(address) ? std::optional(address) : std::nullopt;
    if (address.scheme() == QLatin1String("mailto")) {
        const QUrl withoutQuery = address.adjusted(QUrl::RemoveQuery);
        return withoutQuery.path().isEmpty() ? std::nullopt : std::optional(withoutQuery);
    }
    if (address.scheme() == QLatin1String("tel"))
        return address;
    return std::nullopt;
}

std::optional<QUrl> openableNoteLink(const QUrl &address)
{
    if (address.isValid() && address.scheme() == QLatin1String("http")) {
        const bool plain = !address.host().isEmpty() && !address.authority(QUrl::FullyEncoded).contains(u'@');
        return plain ? std::optional(address) : std::nullopt;
    }
    if (address.scheme() == QLatin1String("tel"))
        return std::nullopt;
    return openableLink(address);
}

} // namespace qv
