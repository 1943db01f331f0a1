#pragma once

#include <QLoggingCategory>

// Live tests: the hub's dropped pushes and lag reports, the controller's
// failures that the student does not see.
Q_DECLARE_LOGGING_CATEGORY(lcLiveTest)
