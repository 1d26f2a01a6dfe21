#pragma once
#include "platform/system/TimeSpan.h"

namespace platform::device {

// The device's time zone as the device clock (platform/system/DeviceClock) reports it: the system's zone,
// a run's --utc-offset, or a test's clock.
class DeviceTimeZone {
public:
    // Local time minus universal time now, in whole minutes (daylight saving included).
    static TimeSpan UtcOffset();
    // The zone's standard offset, without daylight saving.
    static TimeSpan BaseUtcOffset();
};

}  // namespace platform::device
