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
    // The local zone's distance from UTC now, in whole minutes (local time minus universal time).
    virtual TimeSpan UtcOffset();
    // The zone's standard distance from UTC, without daylight saving; a clock with one fixed offset has
    // no daylight saving, so by default the current offset.
    virtual TimeSpan BaseUtcOffset() { return UtcOffset(); }
};

class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    static TimeSpan UtcOffset();
    static TimeSpan BaseUtcOffset();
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
    TimeSpan UtcOffset() override { return _offset; }
    void SetUtc(DateTime utc) { _utc = utc; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }
    void Advance(TimeSpan span) { _utc += span; }

private:
    DateTime _utc;
    TimeSpan _offset;
};

// The clock of the process's own time zone (the TZ rules of the C library): universal time from
// `universal` (the system's when null), local time and offsets by the zone's rules at that moment. The
// device's clock is one of these over the system's time.
class LocalZoneClock : public IClockSource {
public:
    explicit LocalZoneClock(std::shared_ptr<IClockSource> universal = nullptr) : _universal(std::move(universal)) {}
    DateTime UtcNow() override;
    DateTime Now() override;
    TimeSpan UtcOffset() override;
    // The offset of the zone's standard time in the current year (of January or July, whichever keeps no
    // daylight saving; the current one where both do).
    TimeSpan BaseUtcOffset() override;

private:
    std::shared_ptr<IClockSource> _universal;
};

}  // namespace platform
