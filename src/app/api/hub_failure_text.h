#pragma once

#include <QString>

#include <exception>

namespace qv {

// What a failed hub call says: the hub's own message, what a record could
// not read, or the failure's text.
QString hubFailureText(const std::exception &error);

} // namespace qv
