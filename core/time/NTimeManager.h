#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/time/TimeAction.h"
#include "core/time/TimeConfiguration.h"
#include "core/time/TimeScheduler.h"
#include "platform/engine/Component.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Brackenfold::TimeManager {

// The game clock: the device's local time (CastleTime), continued from a restored QA snapshot's date and
// moved by a debug offset. The component also runs actions at a date of that clock and hands actions from
// other threads to the main thread, in its Update. The clock values are static and need no instance.
class NTimeManager : public platform::Behaviour, public ITimeHandler {
public:
    static constexpr std::string_view assetPath = "TimeConfig/TimeConfig";
    // Written by the QA snapshot restore: the restored snapshot's game time, and when it was restored.
    static constexpr std::string_view SnapShotDateTimeKey = "SnapShotDateTime";
    static constexpr std::string_view SnapShotRealTimeKey = "SnapShotRealTime";

    // ---- the clock (main thread) ----
    static platform::DateTime CurrentTime();
    // The game clock's date at midnight. The hours of a debug offset do not move it.
    static platform::DateTime Today();
    // The restored snapshot's time; DateTime::MinValue() when there is none.
    static platform::DateTime SnapShotTime();
    // When the snapshot was restored; CastleTime::Now() when there is none.
    static platform::DateTime SnapShotRealTime();
    // The debug offset: memory only, zero at every start.
    static platform::TimeSpan OverwrittenTime();
    static void OverwriteCurrentTime(platform::TimeSpan overwrittenTime);
    // Sets the offset so that the device's current time reads as `newTime`.
    static void OverwriteCurrentTime(platform::DateTime newTime);

    // The day configuration, loaded by its resource path on first use (null when the asset is missing).
    static TimeConfiguration* Config();
    int DayLenght() const;

    // ---- scheduled actions ----
    // Runs `action` at `dateOfExecution` of the game clock: at once, inside this call, when that is less than
    // a whole second away; else on the main thread in the first frame after its timer fired.
    void ScheduleNewTask(TimeAction action, platform::DateTime dateOfExecution);
    // Revokes the first scheduler armed for `action`; a second scheduling of the same action is not reached.
    void RemoveActiveTask(const TimeAction& action);
    // Any thread: runs `action` on the main thread in the next frame. An empty action is ignored.
    static void ExecuteInUpdate(TimeAction action);
    // Any thread: the same as ExecuteInUpdate.
    void OnTimeUp(TimeAction callback) override;
    // The hand-off every scheduler of the clock reports to; it outlives any component.
    static ITimeHandler& Handoff();
    // Whether actions wait for the next frame's update.
    static bool HasQueuedActions();

    void Update() override;

private:
    std::vector<TimeAction> actionCopiedQueueUpdateFunc;  // this frame's batch; the buffer is reused
    std::unordered_map<TimeAction, std::shared_ptr<TimeScheduler>, TimeAction::Hash> tasks;
};

}  // namespace Brackenfold::TimeManager
