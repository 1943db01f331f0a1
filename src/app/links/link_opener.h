#pragma once

#include "links/link_rules.h"

#include <QUrl>

#include <QCoroTask>

#include <functional>

namespace qv {

// Opens an address outside the app and tells whether it was opened. Only
// what `openableLink` allows leaves the app.
using LinkOpener = std::function<QCoro::Task<bool>(QUrl address)>;

} // namespace qv
