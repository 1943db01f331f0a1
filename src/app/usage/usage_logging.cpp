/*
 * Defines the usage log category; its debug messages are off by default.
 */
#include "usage/usage_logging.h"

Q_LOGGING_CATEGORY(lcUsage, "qv.usage", QtInfoMsg)
