/*
 * Defines the push log category; its debug messages are off by default.
 */
#include "push/push_logging.h"

Q_LOGGING_CATEGORY(lcPush, "qv.push", QtInfoMsg)
