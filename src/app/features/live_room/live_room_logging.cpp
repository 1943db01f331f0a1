/*
 * Defines the live room's log category, with debug output off by default.
 */
#include "features/live_room/live_room_logging.h"

Q_LOGGING_CATEGORY(lcLiveRoom, "qv.liveroom", QtInfoMsg)
