#pragma once
#include "platform/system/TimeSpan.h"

namespace ZQV_Framework {

enum class TimeObjectType { Miliseconds = 0, Seconds = 1, Minutes = 2, Hours = 3, Days = 4 };

// An amount of time with a unit, read as a time span rounded to the whole millisecond.
class TimeObject {
public:
    double value = 0;
    TimeObjectType type = TimeObjectType::Seconds;

    TimeObject() = default;
    TimeObject(double value_, TimeObjectType type_) : value(value_), type(type_) {}

    // value x the unit, rounded to the nearest millisecond (halves away from zero); zero for an unknown
    // unit or a value that is not a number (logged); saturated beyond the largest span.
    platform::TimeSpan TimeSpan() const;
    operator platform::TimeSpan() const { return TimeSpan(); }
};

}  // namespace ZQV_Framework
