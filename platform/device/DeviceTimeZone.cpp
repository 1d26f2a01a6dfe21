/*
 * Forwards both offsets to DeviceClock, so replacing the clock's source changes these answers too.
 */
#include "platform/device/DeviceTimeZone.h"

#include "platform/system/DeviceClock.h"

namespace platform::device {

TimeSpan DeviceTimeZone::UtcOffset() { return DeviceClock::UtcOffset(); }

TimeSpan DeviceTimeZone::BaseUtcOffset() { return DeviceClock::BaseUtcOffset(); }

}  // namespace platform::device
