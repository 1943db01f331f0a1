#pragma once

#include "ui/kit_language.h"

#include <QString>

#include <chrono>

// The student-video screens' words that hold values, made in the language
// given when they are asked for, so a view that asks again after a language
// switch gets the new one.
namespace qv {

// A length limit in words: "45 s" under a minute (and "0 s" for none),
// "15 min" for whole minutes, else both ("2 min 30 s").
QString lengthLimit(int seconds, Language language);

// A video's length as a clock: "0:59", "59:59", "1:00:00"; a negative
// length reads "0:00".
QString formatClock(std::chrono::milliseconds duration);

} // namespace qv
