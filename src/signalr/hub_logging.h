#pragma once

#include <QLoggingCategory>

namespace qv {

// Hub traffic: states, attempts and failures. Never a token, a connection
// token or the content of a message.
Q_DECLARE_LOGGING_CATEGORY(lcHub)

} // namespace qv
