#include "core/time/NTimeManager.h"

#include <atomic>
#include <map>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "core/Install.h"
#include "core/time/CastleTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/Log.h"

namespace Brackenfold::TimeManager {
namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

// Actions waiting for the main thread. The flag lets an idle frame skip the lock: it is cleared only after
// an append and set only under the lock once the list has been emptied, so no action is ever missed.
struct HandoffQueue {
    std::mutex mutex;
    std::vector<TimeAction> actionQueuesUpdateFunc;
    std::atomic<bool> noActionQueueToExecuteUpdateFunc{true};
};
HandoffQueue& Queue() {
    static HandoffQueue h;
    return h;
}

struct ClockState {
    TimeSpan overwrittenTime;
    platform::Ref<TimeConfiguration> config;
    std::string unreadableSnapshotText;  // logged once
};
ClockState& Clock() {
    static ClockState s;
    return s;
}

class HandoffHandler final : public ITimeHandler {
public:
    void OnTimeUp(TimeAction action) override { NTimeManager::ExecuteInUpdate(std::move(action)); }
};

// A snapshot date preference; nothing when it is missing or does not read as a date (logged once).
std::optional<DateTime> ReadSnapshotDateNow(std::string_view key);

std::optional<DateTime> ReadSnapshotDate(std::string_view key) {
    // Read on every look at the clock: a key's date is kept until the stored values change.
    struct Read {
        uint64_t version = 0;
        std::optional<DateTime> date;
    };
    static std::map<std::string, Read, std::less<>> kept;
    static std::recursive_mutex guard;  // the clock is read off the main thread too
    std::lock_guard lock(guard);
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(std::string(key), Read{}).first;
    const uint64_t version = Preferences::Version();
    if (it->second.version != version) {
        it->second.date = ReadSnapshotDateNow(key);
        it->second.version = version;
    }
    return it->second.date;
}

std::optional<DateTime> ReadSnapshotDateNow(std::string_view key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::string text = Preferences::GetString(key);
    if (auto date = DateTime::TryParse(text)) return date;
    if (Clock().unreadableSnapshotText != text) {
        Clock().unreadableSnapshotText = text;
        platform::Log::Error("[NTimeManager] The stored \"" + std::string(key) + "\" is not a date: \"" + text +
                             "\". The clock reads it as not set.");
    }
    return std::nullopt;
}

// What both clock readings start from.
struct ClockInputs {
    DateTime now;
    DateTime snapshot;
    TimeSpan offset;
    bool HasSnapshot() const { return snapshot != DateTime::MinValue(); }
    bool HasOffset() const { return offset != TimeSpan(); }
};
ClockInputs ReadInputs() { return {CastleTime::Now(), NTimeManager::SnapShotTime(), Clock().overwrittenTime}; }

TimeSpan WholeDays(TimeSpan span) { return TimeSpan(static_cast<int64_t>(span.Days()) * TimeSpan::TicksPerDay); }

}  // namespace

NH_REGISTER_COMPONENT(NTimeManager);

// A new world starts with device time, no pending tasks and nothing queued.
void InstallNTimeManager() {
    platform::Engine::RegisterWorldSetup("NTimeManager", [](platform::Engine&) {
        TimeScheduler::RevokeAll();
        Clock().overwrittenTime = TimeSpan();
        Clock().config.Reset();
        Clock().unreadableSnapshotText.clear();
        std::lock_guard lock(Queue().mutex);
        Queue().actionQueuesUpdateFunc.clear();
        Queue().noActionQueueToExecuteUpdateFunc.store(true, std::memory_order_release);
    });
}

// ---- the clock ----

DateTime NTimeManager::SnapShotTime() { return ReadSnapshotDate(SnapShotDateTimeKey).value_or(DateTime::MinValue()); }

DateTime NTimeManager::SnapShotRealTime() {
    if (auto date = ReadSnapshotDate(SnapShotRealTimeKey)) return *date;
    return CastleTime::Now();
}

DateTime NTimeManager::CurrentTime() {
    const ClockInputs in = ReadInputs();
    if (!in.HasSnapshot()) return in.HasOffset() ? in.now + in.offset : in.now;
    // With both set the clock stands still: the time since the restore is not added.
    return in.HasOffset() ? in.snapshot + in.offset : in.snapshot + (in.now - SnapShotRealTime());
}

DateTime NTimeManager::Today() {
    const ClockInputs in = ReadInputs();
    if (!in.HasSnapshot()) return in.HasOffset() ? in.now.Date() + WholeDays(in.offset) : in.now.Date();
    if (in.HasOffset()) return in.snapshot.Date() + WholeDays(in.offset);
    // Plus the calendar days the device has turned since the restore.
    return in.snapshot.Date() + (in.now.Date() - SnapShotRealTime().Date());
}

TimeSpan NTimeManager::OverwrittenTime() { return Clock().overwrittenTime; }

void NTimeManager::OverwriteCurrentTime(TimeSpan overwrittenTime) { Clock().overwrittenTime = overwrittenTime; }

void NTimeManager::OverwriteCurrentTime(DateTime newTime) { Clock().overwrittenTime = newTime - CastleTime::Now(); }

TimeConfiguration* NTimeManager::Config() {
    if (!Clock().config) {
        Clock().config = platform::Resources::Load<TimeConfiguration>(assetPath);
        if (!Clock().config)
            platform::Log::Error("[NTimeManager] The day configuration \"" + std::string(assetPath) +
                                 "\" could not be loaded; it is required content.");
    }
    return Clock().config.Get();
}

int NTimeManager::DayLenght() const {
    TimeConfiguration* config = Config();
    return config ? config->dayLenght() : 0;
}

// ---- scheduled actions ----

void NTimeManager::ScheduleNewTask(TimeAction action, DateTime dateOfExecution) {
    if (!action) {
        platform::Log::Error("[NTimeManager] ScheduleNewTask was given no action; nothing was scheduled.");
        return;
    }
    const int64_t remainingSeconds = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::TicksPerSecond;
    if (remainingSeconds <= 0) {
        action();
        return;
    }
    // The platform timer takes any delay, so dates beyond a 32-bit count of milliseconds need no special case.
    auto scheduler = TimeScheduler::Arm(action, &Handoff(), static_cast<double>(remainingSeconds));
    tasks.try_emplace(std::move(action), std::move(scheduler));
}

void NTimeManager::RemoveActiveTask(const TimeAction& action) {
    if (auto it = tasks.find(action); it != tasks.end() && it->second) it->second->Revoke();
}

void NTimeManager::ExecuteInUpdate(TimeAction action) {
    if (!action) return;
    HandoffQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.actionQueuesUpdateFunc.push_back(std::move(action));
    q.noActionQueueToExecuteUpdateFunc.store(false, std::memory_order_release);
}

void NTimeManager::OnTimeUp(TimeAction callback) { ExecuteInUpdate(std::move(callback)); }

ITimeHandler& NTimeManager::Handoff() {
    static HandoffHandler handler;
    return handler;
}

bool NTimeManager::HasQueuedActions() { return !Queue().noActionQueueToExecuteUpdateFunc.load(std::memory_order_acquire); }

void NTimeManager::Update() {
    HandoffQueue& q = Queue();
    if (q.noActionQueueToExecuteUpdateFunc.load(std::memory_order_acquire)) return;
    std::vector<TimeAction> batch;
    batch.swap(actionCopiedQueueUpdateFunc);
    batch.clear();
    {
        std::lock_guard lock(q.mutex);
        batch.insert(batch.end(), q.actionQueuesUpdateFunc.begin(), q.actionQueuesUpdateFunc.end());
        q.actionQueuesUpdateFunc.clear();
        q.noActionQueueToExecuteUpdateFunc.store(true, std::memory_order_release);
    }
    // One failing action is logged and the rest of the batch still runs. Actions queued meanwhile wait
    // for the next frame.
    platform::Ref<NTimeManager> self(this);
    for (const TimeAction& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("[NTimeManager] A scheduled action failed: ") + e.what());
        } catch (...) {
            platform::Log::Error("[NTimeManager] A scheduled action failed.");
        }
    }
    if (self) actionCopiedQueueUpdateFunc.swap(batch);  // keep the buffer for the next frame
}

}  // namespace Brackenfold::TimeManager
