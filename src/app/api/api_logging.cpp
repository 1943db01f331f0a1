/*
 * Defines the logging category once, for every user of its header.
 */
#include "api/api_logging.h"

Q_LOGGING_CATEGORY(lcApi, "qv.api", QtInfoMsg)
