#pragma once

#include "link_rules.h"

#include <QUrl>

#include <QCoroTask>

#include <functional>

namespace qv {

// Opens an address outside the app and tells whether it was opened.
using LinkOpener = std::function<QCoro::Task<bool>(QUrl address)>;

// Hands the openable form of `address` (see openableLink) to the desktop
// (the default browser or the app that handles it), never through a shell;
// false when refused or not opened.
QCoro::Task<bool> openLinkOnDesktop(QUrl address);

} // namespace qv
