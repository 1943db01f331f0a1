#include "chat/chat_logging.h"

Q_LOGGING_CATEGORY(lcChat, "qv.chat", QtInfoMsg)
