#pragma once

#include <QLoggingCategory>

// Push routing, registration and the inbox marks it sends.
Q_DECLARE_LOGGING_CATEGORY(lcPush)
