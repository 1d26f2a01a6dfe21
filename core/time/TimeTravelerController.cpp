/*
 * Detects a device clock that was set back by comparing the saved date with the present one
 * whenever the component is enabled. Awake keeps a single registered instance, which the static
 * Mark and Instance read and OnDestroy clears.
 */
#include "core/time/TimeTravelerController.h"

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::TimeManager {
namespace {

using Brackenfold::VuvodFramework::SaveManager;

platform::Ref<TimeTravelerController>& Registered() {
    static platform::Ref<TimeTravelerController> instance;
    return instance;
}

}  // namespace

NH_REGISTER_COMPONENT(TimeTravelerController);

std::string TimeTravelerController::Mark() {
    TimeTravelerController* marker = Instance();
    if (!marker || marker->timeTravelerMark.empty()) return {};
    // The marker's length is the count, so "***" becomes "-(3)*".
    return "-(" + std::to_string(marker->timeTravelerMark.size()) + ")*";
}

TimeTravelerController* TimeTravelerController::Instance() { return Registered().Get(); }

void TimeTravelerController::Deserialize(platform::SceneReader& reader) {
    reader.Read("markGuid", markGuid);
    reader.Read("lastDateGuid", lastDateGuid);
    reader.Read("timeTravelerMark", timeTravelerMark);
}

void TimeTravelerController::Awake() {
    if (Registered() && Registered().Get() != this) {
        platform::Object::DestroyImmediate(this);
        return;
    }
    Registered() = this;
}

void TimeTravelerController::OnEnable() {
    platform::Log::Info(gameObject()->Name() + " - CompareDates");
    if (markGuid.empty() || lastDateGuid.empty()) return;
    timeTravelerMark = SaveManager::GetPersistentVariable<std::string>(markGuid, timeTravelerMark);
    currentDate = platform::DateTime::Now();  // the device's own clock, not the game clock
    // With currentDate as the fallback, a missing date compares as equal and adds no star.
    lastDate = SaveManager::GetPersistentVariable<platform::DateTime>(lastDateGuid, currentDate);
    if (lastDate != platform::DateTime::MinValue() && lastDate > currentDate) {
        timeTravelerMark += "*";
        SaveManager::SetPersistentVariable(markGuid, timeTravelerMark);
    }
    // Saved after a rollback too, so the next comparison starts from the earlier clock and one
    // rollback is counted once.
    SaveManager::SetPersistentVariable(lastDateGuid, currentDate);
}

void TimeTravelerController::OnDestroy() {
    // A duplicate destroyed in Awake also gets here and must not clear the first instance's
    // registration.
    if (Registered().Get() == this) Registered().Reset();
}

}  // namespace Brackenfold::TimeManager
