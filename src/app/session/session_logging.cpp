/*
 * Defines the session log category; debug messages are off by default.
 */
#include "session/session_logging.h"

Q_LOGGING_CATEGORY(lcSession, "qv.session", QtInfoMsg)
