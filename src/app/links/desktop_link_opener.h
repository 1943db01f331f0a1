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

// The opener of files the backend serves, for addresses already checked to
// be on the backend's own origin: such an address is as trusted as the
// backend, which may be plain http on this machine (the sample backend),
// while `appOpener` takes https only.
LinkOpener backendFileOpener(LinkOpener appOpener);

} // namespace qv
