#include "links/desktop_link_opener.h"

#include <QDesktopServices>

namespace qv {

QCoro::Task<bool> openLinkOnDesktop(QUrl address)
{
    const std::optional<QUrl> openable = openableLink(address);
    if (!openable)
        co_return false;
    co_return QDesktopServices::openUrl(*openable);
}

QCoro::Task<bool> openNoteLinkOnDesktop(QUrl address)
{
    // These rules add http with a host but refuse tel, which `openLinkOnDesktop` accepts.
    const std::optional<QUrl> openable = openableNoteLink(address);
    if (!openable)
        co_return false;
    co_return QDesktopServices::openUrl(*openable);
}

LinkOpener backendFileOpener(LinkOpener appOpener)
{
    return [appOpener = std::move(appOpener)](QUrl address) -> QCoro::Task<bool> {
        // Plain http bypasses `appOpener`; every other scheme is left to it.
        if (address.scheme() == QLatin1String("http"))
            co_return co_await openNoteLinkOnDesktop(address);
        co_return co_await appOpener(address);
    };
}

} // namespace qv
