#pragma once

#include <QLoggingCategory>

// The student-video upload: its failures go here and into the published
// statuses. Never a part's address (it carries the storage's permission).
Q_DECLARE_LOGGING_CATEGORY(lcVideoUpload)
