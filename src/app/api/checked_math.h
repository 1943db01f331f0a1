#pragma once

#include <QtGlobal>
#include <QtNumeric>

#include <algorithm>
#include <limits>

// Arithmetic on numbers that came from outside (answers, stored logs): it
// stops at the ends of the range instead of wrapping into the opposite sign.
namespace qv {

inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!qAddOverflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

inline qint64 saturatingSub(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (!qSubOverflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// `value` in the range of int: the nearer end when it lies outside.
inline int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A count shown to the student: never below zero, at most what an int holds.
inline int shownCount(qint64 value)
{
    return clampedToInt(std::max<qint64>(value, 0));
}

} // namespace qv
