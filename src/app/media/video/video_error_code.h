#pragma once

#include <QString>

#include <optional>

namespace qv {

// A failure as the video engine describes it: a short code (the failing
// element or domain) and its message.
struct VideoError
{
    QString code;
    QString message;
};

// The short text shown under "The video could not be played.": code and
// message joined by ": ", white space folded, query strings of addresses
// removed, at most 160 characters. None when nothing is left.
std::optional<QString> videoErrorCode(const std::optional<VideoError> &error);
// The same for a failure known only by its text.
std::optional<QString> videoErrorCode(const QString &text);

} // namespace qv
