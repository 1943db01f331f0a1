#include "links/desktop_link_opener.h"

#include <QDesktopServices>

namespace qv {

QCoro::Task<bool> openLinkOnDesktop(QUrl address)
{
    if (!isOpenableLink(address))
        co_return false;
    co_return QDesktopServices::openUrl(address);
}

} // namespace qv
