#include "progression/statistics/StatisticsController.h"

#include <cmath>
#include <limits>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;

NH_REGISTER_COMPONENT(StatisticsController);
NH_REGISTER_COMPONENT(PersistentStatsMF);

// ---- saved statistics ----

double PersistentStatsMF::GetPersistentStatisticValue(const std::string& key) {
    if (!SaveManager::ExistPersistentVariable(Collection, key)) return 0;
    return SaveManager::GetPersistentVariable<double>(Collection, key, 0.0);
}

bool PersistentStatsMF::ResetPersistentStatistic(const std::string& key) {
    if (!SaveManager::ExistPersistentVariable(Collection, key)) {
        platform::Log::Info("Stat not found " + key);
        return false;
    }
    SaveManager::SetPersistentVariable(Collection, key, 0.0);
    return true;
}

double PersistentStatsMF::ReportPersistentStatistic(const std::string& key, double value) {
    if (!SaveManager::ExistPersistentVariable(Collection, key)) return value;
    // A whole number, saturated to the 32-bit range.
    const double whole = std::trunc(value);
    const double clamped = std::isnan(whole) ? 0
                           : std::clamp(whole, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                        static_cast<double>(std::numeric_limits<int32_t>::max()));
    const double total = SaveManager::GetPersistentVariable<double>(Collection, key, 0.0) + clamped;
    SaveManager::SetPersistentVariable(Collection, key, total);
    return total;
}

// ---- the controller ----

double StatisticsController::GetStatisticValue(const std::string& key) const {
    auto it = statistics.find(key);
    return it == statistics.end() ? 0 : it->second;
}

double StatisticsController::ReportStatistic(const std::string& key, double value) {
    const double total = statistics[key] += value;
    Notify(key, total);
    return total;
}

double StatisticsController::GetPersistentStatisticValue(const std::string& key) {
    if (!_persistentHelper) {
        platform::Log::Warning("Persistent helper not assigned");
        return 0;
    }
    return _persistentHelper->GetPersistentStatisticValue(key);
}

double StatisticsController::ReportPersistentStatistic(const std::string& key, double value) {
    if (!_persistentHelper) {
        platform::Log::Warning("Persistent helper not assigned");
        return value;
    }
    const double total = _persistentHelper->ReportPersistentStatistic(key, value);
    Notify(key, total);
    return total;
}

platform::EventHandle StatisticsController::SubscribeToStatistic(const std::string& key, Listener listener) {
    auto& notifier = StatisticNotifiers[key];
    if (!notifier) notifier = std::make_unique<StatisticNotifier>(key);
    platform::EventHandle handle = notifier->StatisticChanged.Subscribe(listener);
    if (listener) listener(key, GetStatisticValue(key));
    return handle;
}

void StatisticsController::UnsubscribeFromStatistic(const std::string& key, platform::EventHandle& handle) {
    auto it = StatisticNotifiers.find(key);
    if (it != StatisticNotifiers.end()) it->second->StatisticChanged.Unsubscribe(handle);
}

void StatisticsController::Notify(const std::string& key, double value) {
    auto it = StatisticNotifiers.find(key);
    if (it != StatisticNotifiers.end()) it->second->Notify(value);
}

void StatisticsController::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadRef("_persistentHelper", _persistentHelper);
}

}  // namespace Fennmoor::Nookhaven
