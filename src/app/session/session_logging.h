#pragma once

#include <QLoggingCategory>

// Sign-ins, the secure store, device identity and token refresh. Never carries
// a token, a one-time code or a phone number.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
