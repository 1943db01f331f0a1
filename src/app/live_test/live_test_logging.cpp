/*
 * Defines the live test's log category, with debug messages off by default.
 */
#include "live_test/live_test_logging.h"

Q_LOGGING_CATEGORY(lcLiveTest, "qv.livetest", QtInfoMsg)
