#pragma once

#include <QLoggingCategory>

// The live room: the hub's failures and dropped pushes, which the student
// does not see.
Q_DECLARE_LOGGING_CATEGORY(lcLiveRoom)
