#pragma once
#include <memory>

#include "platform/system/DateTime.h"

namespace platform {

// Where the device's wall clocks come from. Tests install a FakeClock so nothing sleeps.
class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual DateTime UtcNow() = 0;
    virtual DateTime Now() = 0;  // local time
};

class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    // nullptr restores the system clock.
    static void SetSource(std::shared_ptr<IClockSource> source);
    static std::shared_ptr<IClockSource> Source();
};

// A settable clock: local time is UTC plus a fixed offset.
class FakeClock : public IClockSource {
public:
    explicit FakeClock(DateTime utc = DateTime(2024, 1, 1), TimeSpan localOffset = TimeSpan()) : _utc(utc), _offset(localOffset) {}
    DateTime UtcNow() override { return _utc; }
    DateTime Now() override { return _utc + _offset; }
    void SetUtc(DateTime utc) { _utc = utc; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }
    void Advance(TimeSpan span) { _utc += span; }

private:
    DateTime _utc;
    TimeSpan _offset;
};

}  // namespace platform
