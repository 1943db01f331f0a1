#pragma once

#include "links/link_opener.h"

namespace qv {

// Hands the openable form of `address` (see openableLink) to the desktop
// (the default browser or the app that handles it), never through a shell;
// false when refused or not opened.
QCoro::Task<bool> openLinkOnDesktop(QUrl address);

} // namespace qv
