#pragma once

#include "links/link_opener.h"

namespace qv {

// Hands the openable form of `address` (see openableLink) to the desktop
// (the default browser or the app that handles it), never through a shell;
// false when refused or not opened.
QCoro::Task<bool> openLinkOnDesktop(QUrl address);

// The same for a link of a note's markup (see openableNoteLink), which may
// also be plain http.
QCoro::Task<bool> openNoteLinkOnDesktop(QUrl address);

} // namespace qv
