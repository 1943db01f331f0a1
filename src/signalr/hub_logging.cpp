/*
 * Defines the hub's log category, with debug output off by default.
 */
#include "signalr/hub_logging.h"

namespace qv {

Q_LOGGING_CATEGORY(lcHub, "qv.hub", QtInfoMsg)

} // namespace qv
