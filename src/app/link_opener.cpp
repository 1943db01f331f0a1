/*
 * Checks an address by its scheme and hands an accepted one to the desktop.
 */
#include "link_opener.h"

#include <QDesktopServices>

namespace qv {

bool isOpenableLink(const QUrl &address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    // Only https must name a host; mailto and tel addresses normally have none.
    if (scheme == QLatin1String("https"))
        return !address.host().isEmpty();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("tel");
}

QCoro::Task<bool> openLinkOnDesktop(QUrl address)
{
    if (!isOpenableLink(address))
        co_return false;
    co_return QDesktopServices::openUrl(address);
}

} // namespace qv
