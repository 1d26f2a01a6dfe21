/*
 * Supplies universal and local time through one replaceable source. The static DeviceClock calls
 * copy a shared pointer to that source under a mutex and query it after the lock is released, so a
 * swap on another thread cannot destroy a source in use. The default source reads the system clock
 * and derives local time from the C library's zone rules.
 */
#include "platform/system/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

DateTime SystemUtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks);
}

// The zone's offset and daylight-saving flag at a moment.
std::tm LocalAt(DateTime utc) {
    // Floor matters before 1970: -500 ms must become second -1, where truncation would give 0.
    std::time_t t = static_cast<std::time_t>(std::floor(static_cast<double>(utc.ToUnixMilliseconds()) / 1000.0));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

TimeSpan OffsetOf(const std::tm& local) { return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)); }

std::mutex gMutex;
// Hands out a reference to the shared pointer, so callers must hold gMutex for as long as they use
// it.
std::shared_ptr<IClockSource>& Slot() {
    static std::shared_ptr<IClockSource> source = std::make_shared<LocalZoneClock>();
    return source;
}

}  // namespace

TimeSpan IClockSource::UtcOffset() {
    // Two reads of the clock: round to whole minutes so that the reads' distance never shows.
    const TimeSpan raw = Now() - UtcNow();
    return TimeSpan::FromMinutes(std::nearbyint(raw.TotalMinutes()));
}

DateTime LocalZoneClock::UtcNow() { return _universal ? _universal->UtcNow() : SystemUtcNow(); }

DateTime LocalZoneClock::Now() {
    // A single reading serves both the time and its offset, so they cannot straddle a
    // daylight-saving change.
    const DateTime utc = UtcNow();
    return utc + OffsetOf(LocalAt(utc));
}

TimeSpan LocalZoneClock::UtcOffset() { return OffsetOf(LocalAt(UtcNow())); }

TimeSpan LocalZoneClock::BaseUtcOffset() {
    const DateTime utc = UtcNow();
    const int year = utc.Year();
    for (int month : {1, 7}) {
        const std::tm probe = LocalAt(DateTime(year, month, 1));
        if (probe.tm_isdst == 0) return OffsetOf(probe);
    }
    return OffsetOf(LocalAt(utc));
}

DateTime DeviceClock::UtcNow() { return Source()->UtcNow(); }
DateTime DeviceClock::Now() { return Source()->Now(); }
TimeSpan DeviceClock::UtcOffset() { return Source()->UtcOffset(); }
TimeSpan DeviceClock::BaseUtcOffset() { return Source()->BaseUtcOffset(); }

void DeviceClock::SetSource(std::shared_ptr<IClockSource> source) {
    std::lock_guard lock(gMutex);
    // The replaced source may be destroyed here with the lock held, so its destructor must not
    // call DeviceClock.
    Slot() = source ? std::move(source) : std::make_shared<LocalZoneClock>();
}

std::shared_ptr<IClockSource> DeviceClock::Source() {
    std::lock_guard lock(gMutex);
    return Slot();
}

}  // namespace platform
