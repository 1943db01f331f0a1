/*
 * Tests an address by scheme alone, apart from https, which also needs a host.
 */
#include "links/link_opener.h"

namespace qv {

bool isOpenableLink(const QUrl &address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !address.host().isEmpty();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("tel");
}

} // namespace qv
