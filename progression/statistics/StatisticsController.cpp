/*
 * Keeps named running totals in two places, a map in memory and save variables, and tells the
 * listeners of a name when a total is reported or reset. The controller owns the map and the
 * listeners and passes saved names on to its helper, which has to be assigned first. The helper
 * reads through a cache and writes through SaveManager. Both kinds of total go out through the
 * same Notify, so a listener gets a name and a number with no sign of which kind it was.
 */
#include "progression/statistics/StatisticsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "screens/progression/IQuest.h"

namespace Fennmoor::Nookhaven {
using Brackenfold::VuvodFramework::SaveManager;

NH_REGISTER_COMPONENT(StatisticsController);
NH_REGISTER_COMPONENT(PersistentStatsMF);

// ---- saved statistics ----

double PersistentStatsMF::GetPersistentStatisticValue(const std::string& key) {
    using Brackenfold::VuvodFramework::SaveController;
    // Changed values make the cached numbers stale, and the cache is keyed by variable pointers,
    // which are relied on only while the definitions stand still. Either counter moving therefore
    // drops everything, the last-name shortcut included.
    if (_readValues != SaveController::ValuesVersion() || _readDefinitions != SaveController::DefinitionsVersion()) {
        _read.clear();
        _lastRead = false;
        _readValues = SaveController::ValuesVersion();
        _readDefinitions = SaveController::DefinitionsVersion();
    } else if (_lastRead && key == _lastKey) {
        return _lastValue;
    }
    const Brackenfold::VuvodFramework::VariableBase* v = _statistics.Find(key);
    // An undefined name reads as 0 and is not remembered, so the next read of it searches again.
    if (!v) return 0;
    auto it = _read.find(v);
    if (it == _read.end()) it = _read.emplace(v, v->GetValue<double>()).first;  // a text that does not convert throws, and is not kept
    _lastRead = true;
    _lastKey = key;
    _lastValue = it->second;
    return it->second;
}

bool PersistentStatsMF::ResetPersistentStatistic(const std::string& key) {
    if (!SaveManager::ExistPersistentVariable(Collection, key)) {
        platform::Log::Error("Stat not found " + key);
        return false;
    }
    SaveManager::SetPersistentVariable(Collection, key, 0.0);
    return true;
}

double PersistentStatsMF::ReportPersistentStatistic(const std::string& key, double value) {
    const Brackenfold::VuvodFramework::VariableBase* v = _statistics.Find(key);
    if (!v) {
        // insert gives true only for a name not yet in the set, which limits the error to the
        // first report of each name.
        if (_reportedUndefined.insert(key).second)
            platform::Log::Error("[PersistentStatsMF] The statistic \"" + key + "\" has no save variable in \"" + Collection +
                                 "\"; its reports are not kept.");
        return value;
    }
    // A whole number, saturated to the 32-bit range.
    const double whole = std::trunc(value);
    // NaN is sorted out first because std::clamp would let it through and it would spoil the
    // stored total for good. Otherwise 2.5 counts as 2, -2.7 as -2 and 3e9 as 2147483647.
    const double clamped = std::isnan(whole) ? 0
                           : std::clamp(whole, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                        static_cast<double>(std::numeric_limits<int32_t>::max()));
    // The limit holds for the amount added, not for the sum, which stays a double.
    const double total = v->GetValue<double>() + clamped;
    // The cache is not updated here; the next read sees that the values version has moved and
    // fetches the new total.
    SaveManager::SetPersistentVariable(Collection, key, total);
    return total;
}

std::vector<std::string> PersistentStatsMF::Undefined(const std::vector<std::string>& keys) {
    std::vector<std::string> missing;
    for (const auto& key : keys)
        if (!SaveManager::ExistPersistentVariable(Collection, key)) missing.push_back(key);
    return missing;
}

// ---- the controller ----

const std::vector<std::string>& StatisticsController::ReportedPersistentStatistics() {
    // These strings are looked up in the save as they stand, so a name changed here without its
    // definition ends up in the error that Start logs.
    static const std::vector<std::string> names{
        "AchievementCollectGold", "DailyPickGold",       "AchievementPickGarbage", "DailyPickGarbage",
        "AchievementRoomService", "DailyRoomService",    "AchievementHireStaff",   "AchievmentInvite",
        "DailyInvite",            "AchievementBuyFood",  "DailyBuyFood",           "AchievementBuyFurniture",
        "DailyBuyFurniture",      "DailyAds",            "AchievementAds"};
    return names;
}

void StatisticsController::Start() {
    // The check asks about the collection of PersistentStatsMF, so it says nothing about another
    // kind of helper. One assigned after Start is not checked.
    if (!dynamic_cast<PersistentStatsMF*>(_persistentHelper.Get())) return;
    const auto missing = PersistentStatsMF::Undefined(ReportedPersistentStatistics());
    if (missing.empty()) return;
    std::string list;
    for (const auto& name : missing) list += (list.empty() ? "" : ", ") + name;
    platform::Log::Error(std::string("[StatisticsController] The save defines no variable in \"") + PersistentStatsMF::Collection +
                         "\" for these statistics, so they are not kept: " + list + ".");
}

double StatisticsController::GetStatisticValue(const std::string& key) const {
    auto it = statistics.find(key);
    return it == statistics.end() ? 0 : it->second;
}

double StatisticsController::ReportStatistic(const std::string& key, double value) {
    // A new name starts from 0, so reports of 3 and then 2.5 give 3 and 5.5. The total is copied
    // before the listeners run, so the result is this report's own even if a listener reports the
    // same name again.
    const double total = statistics[key] += value;
    Notify(key, total);
    return total;
}

void StatisticsController::SetPersistentHelper(PersistentStatsHelper* helper) {
    _persistentHelper = helper;
    View::IQuest::NoteChange();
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
    // Listeners are called even when the helper kept nothing: for an undefined name
    // PersistentStatsMF hands back the amount, and that is what they hear.
    const double total = _persistentHelper->ReportPersistentStatistic(key, value);
    Notify(key, total);
    return total;
}

void StatisticsController::ResetStatistic(const std::string& key) {
    auto it = statistics.find(key);
    if (it == statistics.end()) return;
    it->second = 0;
    Notify(key, 0);
}

void StatisticsController::ResetPersistentStatistic(const std::string& key) {
    if (_persistentHelper && _persistentHelper->ResetPersistentStatistic(key)) {
        Notify(key, 0);
        return;
    }
    platform::Log::Error("Stat not found " + key + " or helper not found");
}

platform::EventHandle StatisticsController::SubscribeToStatistic(const std::string& key, Listener listener) {
    // A new name first gets a null entry, which must be filled at once because Notify and
    // UnsubscribeFromStatistic use the pointer without testing it.
    auto& notifier = StatisticNotifiers[key];
    if (!notifier) notifier = std::make_unique<StatisticNotifier>(key);
    platform::EventHandle handle = notifier->StatisticChanged.Subscribe(listener);
    // Called directly, not through the event, so the listeners already subscribed are not called
    // again.
    if (listener) listener(key, GetStatisticValue(key));
    return handle;
}

void StatisticsController::UnsubscribeFromStatistic(const std::string& key, platform::EventHandle& handle) {
    auto it = StatisticNotifiers.find(key);
    if (it != StatisticNotifiers.end()) it->second->StatisticChanged.Unsubscribe(handle);
}

void StatisticsController::Notify(const std::string& key, double value) {
    // A plain find, so reporting a name that nobody listens to creates no notifier.
    auto it = StatisticNotifiers.find(key);
    if (it != StatisticNotifiers.end()) it->second->Notify(value);
}

void StatisticsController::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadRef("_persistentHelper", _persistentHelper);
}

}  // namespace Fennmoor::Nookhaven
