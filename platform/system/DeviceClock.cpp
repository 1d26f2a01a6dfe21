#include "platform/system/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

class SystemClockSource : public IClockSource {
public:
    DateTime UtcNow() override {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
        return DateTime(DateTime::UnixEpochTicks + ticks);
    }
    DateTime Now() override {
        DateTime utc = UtcNow();
        std::time_t t = static_cast<std::time_t>(utc.ToUnixMilliseconds() / 1000);
        std::tm local{};
        localtime_r(&t, &local);
        return utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
    }
};

std::mutex gMutex;
std::shared_ptr<IClockSource>& Slot() {
    static std::shared_ptr<IClockSource> source = std::make_shared<SystemClockSource>();
    return source;
}

}  // namespace

DateTime DeviceClock::UtcNow() { return Source()->UtcNow(); }
DateTime DeviceClock::Now() { return Source()->Now(); }

void DeviceClock::SetSource(std::shared_ptr<IClockSource> source) {
    std::lock_guard lock(gMutex);
    Slot() = source ? std::move(source) : std::make_shared<SystemClockSource>();
}

std::shared_ptr<IClockSource> DeviceClock::Source() {
    std::lock_guard lock(gMutex);
    return Slot();
}

}  // namespace platform
