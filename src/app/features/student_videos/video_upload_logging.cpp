/*
 * Defines the upload log category; debug messages are off by default.
 */
#include "features/student_videos/video_upload_logging.h"

Q_LOGGING_CATEGORY(lcVideoUpload, "qv.videoupload", QtInfoMsg)
