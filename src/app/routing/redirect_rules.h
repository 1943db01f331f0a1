#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// What the redirect decided for one location.
struct Redirect
{
    // Where to go instead; none keeps the location.
    std::optional<QString> goTo;
    // A stored coaching that a "/learn/<code>" link asks to open.
    std::optional<QString> openCoaching;

    friend bool operator==(const Redirect &, const Redirect &) = default;
};

// The redirect that runs before every navigation and whenever someone signs in
// or the last one signs out. `location` is the path without query;
// `storedCodes` are the coaching codes of the stored sign-ins.
Redirect redirectFor(const QString &location, bool signedIn, const QStringList &storedCodes);

} // namespace qv
