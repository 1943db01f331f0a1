#pragma once

#include <QByteArray>
#include <QUrl>

namespace qv {

// What a look at the update feed found: a build no newer than ours, a newer
// build with its download address, or no usable answer.
enum class UpdateCheck { UpToDate, Available, Unavailable };

struct UpdateFeedReading
{
    UpdateCheck check = UpdateCheck::Unavailable;
    // Only when `check` is Available: the https address of the package.
    QUrl download;
};

// The feed's answer (`status`, `body`) against this app's build `ourBuild`.
// The body is a JSON object; "build" is a number cut to its whole part
// (absent or null is 0) and "url" a text (absent or null is empty) that must
// be an https address: a bad address is unavailable even when the build is
// older. Any other key is left alone; anything else (another status, another
// type, a body that is no object) is unavailable.
UpdateFeedReading readUpdateFeed(int status, const QByteArray &body, int ourBuild);

} // namespace qv
