#pragma once

#include "kit_language.h"

#include <QString>

#include <exception>

namespace qv {

// What kind of failure a screen caught, as far as the student is concerned.
enum class FailureKind {
    SessionEnded, // SessionExpiredException
    ServerMessage, // any other GraphqlException: its message is shown as is
    Offline, // the backend could not be reached
    UnusableAnswer, // the backend answered, but not with anything usable
    Other,
};

FailureKind failureKind(const std::exception_ptr &error);
// The server's own message of a failure of kind `ServerMessage`; "" for any
// other failure.
QString serverMessageOf(const std::exception_ptr &error);

// The one text a screen shows for a failure it caught. Never throws.
// A server answer that could not be used reads as a general failure, not as
// a missing connection: the connection was there.
QString errorText(const std::exception_ptr &error, Language language);
QString errorText(FailureKind kind, const QString &serverMessage, Language language);

} // namespace qv
