#pragma once

#include <QLoggingCategory>

// The chat hub: failed starts and dropped pushes.
Q_DECLARE_LOGGING_CATEGORY(lcChat)
