#pragma once

#include <QLoggingCategory>

// Study log, screen time and their reports.
Q_DECLARE_LOGGING_CATEGORY(lcUsage)
