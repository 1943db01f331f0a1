#pragma once

#include <QString>

#include <chrono>

namespace qv {

// A duration as m:ss, or h:mm:ss from one hour on ("0:00", "1:05",
// "1:02:05").
QString clock(std::chrono::milliseconds duration);

} // namespace qv
