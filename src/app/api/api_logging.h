#pragma once

#include <QLoggingCategory>

// Backend traffic. Off below "info" by default; never carries a token, code or
// phone number.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
