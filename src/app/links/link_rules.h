#pragma once

#include <QUrl>

#include <optional>

namespace qv {

// An https address with a host and without user information. A user part
// only disguises the host ("https://bank.example@evil.example/" opens
// evil.example), so no address that carries one is trusted.
bool isPlainHttpsAddress(const QUrl &address);

// What the link opener hands to the desktop for `address`: a plain https
// address, a mail address without its query (mail programs attach files
// named there), or a phone number; none for anything else (file, javascript,
// custom schemes, plain http).
std::optional<QUrl> openableLink(const QUrl &address);

// What a link in a note's markup may open: what `openableLink` allows, and
// also a plain http address (with a host, without user information), which
// notes written elsewhere often carry; never a phone number or another
// scheme.
std::optional<QUrl> openableNoteLink(const QUrl &address);

} // namespace qv
