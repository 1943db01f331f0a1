#pragma once

#include <QUrl>

#include <optional>

namespace qv {

// An https address with a host and without user information. A user part
// only disguises the host ("https://bank.example@evil.example/" opens
// evil.example), so no address that carries one is trusted.
bool isPlainHttpsAddress(const QUrl &address);

// What the link opener hands to the desktop for `address`: a plain https
// address, one mail address without its query and fragment (mail programs
// attach files named there), or a phone number (digits, a leading "+" and
// separators); none for anything else (file, javascript, custom schemes,
// plain http, a mail or phone link that carries more than that).
std::optional<QUrl> openableLink(const QUrl &address);

// What a link in a note's markup may open: what `openableLink` allows, and
// also a plain http address (with a host, without user information), which
// notes written elsewhere often carry; never a phone number or another
// scheme.
std::optional<QUrl> openableNoteLink(const QUrl &address);

} // namespace qv
