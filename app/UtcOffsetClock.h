#pragma once
#include <memory>

#include "platform/system/DeviceClock.h"

namespace nookhaven {

// The device's clock with a chosen UTC offset: universal time from the clock below, local time that
// far from it. Lets a run (and the tests) play in a given time zone whatever the machine's zone is.
class UtcOffsetClock : public platform::IClockSource {
public:
    UtcOffsetClock(std::shared_ptr<platform::IClockSource> base, platform::TimeSpan offset)
        : _base(std::move(base)), _offset(offset) {}
    platform::DateTime UtcNow() override { return _base->UtcNow(); }
    platform::DateTime Now() override { return _base->UtcNow() + _offset; }
    platform::TimeSpan UtcOffset() override { return _offset; }

private:
    std::shared_ptr<platform::IClockSource> _base;
    platform::TimeSpan _offset;
};

}  // namespace nookhaven
