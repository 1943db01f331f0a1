#pragma once

#include "routing/route_table.h"

#include <QVariantMap>

namespace qv {

// What the screen of a matched route is built with: its path parameters by
// name, plus what the route reads from the query, the extra object and the
// sign-in state ("tab" of the home screen, "adding" of the sign-in screen,
// "at" and "autoplay" of a material, the game and level of a brain break…).
// A value that is absent or unreadable is left out, so QML sees undefined.
QVariantMap pageArguments(const RouteMatch &match, bool signedIn, const QVariant &extra);

} // namespace qv
