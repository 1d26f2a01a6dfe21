#include "core/util/TimeObject.h"

#include <cmath>

#include "platform/system/Log.h"

namespace ZQV_Framework {

platform::TimeSpan TimeObject::TimeSpan() const {
    double unit;
    switch (type) {
        case TimeObjectType::Miliseconds: unit = 1; break;
        case TimeObjectType::Seconds: unit = 1000; break;
        case TimeObjectType::Minutes: unit = 60000; break;
        case TimeObjectType::Hours: unit = 3600000; break;
        case TimeObjectType::Days: unit = 86400000; break;
        default: return platform::TimeSpan::Zero();
    }
    if (std::isnan(value)) {
        platform::Log::Error("[TimeObject] The amount of time is not a number; it reads as no time.");
        return platform::TimeSpan::Zero();
    }
    // Halves away from zero, as the unit's definition says (not the banker's rounding of money).
    return platform::TimeSpan::FromMilliseconds(std::round(value * unit));
}

}  // namespace ZQV_Framework
