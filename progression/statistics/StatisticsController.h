#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "core/save/VariableByAddress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

// The store of the saved statistics.
class PersistentStatsHelper : public platform::Behaviour {
public:
    virtual double GetPersistentStatisticValue(const std::string& key) = 0;
    // True when the statistic exists and was set to 0.
    virtual bool ResetPersistentStatistic(const std::string& key) = 0;
    // Adds and returns the new total.
    virtual double ReportPersistentStatistic(const std::string& key, double value) = 0;
    // True when every value read follows from the save's values and definitions alone, so that a reader
    // may keep one until SaveController::ValuesVersion() or DefinitionsVersion() moves.
    virtual bool ReadsOnlyTheSave() const { return false; }
};

// Saved statistics as Double save variables of the collection "PersistentPlayerStats", named as the
// statistic; the variables are defined with the save's definitions.
class PersistentStatsMF : public PersistentStatsHelper {
public:
    static constexpr const char* Collection = "PersistentPlayerStats";
    double GetPersistentStatisticValue(const std::string& key) override;
    bool ResetPersistentStatistic(const std::string& key) override;
    // Adds the value as a whole number (toward zero, saturated to 32 bits) to a defined variable; the value
    // unchanged otherwise, with an error logged once for that name.
    double ReportPersistentStatistic(const std::string& key, double value) override;
    bool ReadsOnlyTheSave() const override { return true; }
    // The names among these that have no save variable.
    static std::vector<std::string> Undefined(const std::vector<std::string>& keys);

private:
    std::set<std::string> _reportedUndefined;
    // Read whenever a quest shows or sorts its progress.
    Brackenfold::VuvodFramework::VariablesOfCollection _statistics{Collection};
    // The values read since the stored values or the definitions last changed (a report's listeners read
    // the same few many times over).
    std::unordered_map<const Brackenfold::VuvodFramework::VariableBase*, double> _read;
    uint64_t _readValues = 0, _readDefinitions = 0;
    bool _lastRead = false;  // the last name read, and its value, while the same holds
    std::string _lastKey;
    double _lastValue = 0;
};

// Listeners of one statistic name; session and saved statistics of that name share it.
class StatisticNotifier {
public:
    explicit StatisticNotifier(std::string key) : key(std::move(key)) {}
    std::string key;
    platform::Event<const std::string&, double> StatisticChanged;
    void Notify(double value) { StatisticChanged.Raise(key, value); }
};

// Counts named statistics: session ones in memory for the process, saved ones through the helper. A
// persistent scene singleton. Listeners of a name hear its session and saved reports and resets alike.
// When it starts it lists, once, the saved statistics the game reports that the save does not define.
//
// Scene data: {"type": "StatisticsController", "_persistentHelper": object path}.
class StatisticsController : public Framework::Utilities::Patterns::SceneSingleton<StatisticsController> {
public:
    using Listener = std::function<void(const std::string& key, double value)>;

    double GetStatisticValue(const std::string& key) const;
    // Adds to the session statistic (created with the value), notifies, returns the new value.
    double ReportStatistic(const std::string& key, double value);
    // The helper's value; 0, logged, without a helper.
    double GetPersistentStatisticValue(const std::string& key);
    // The helper's new total, notified; without a helper logged, the value returned, nobody notified.
    double ReportPersistentStatistic(const std::string& key, double value);
    // Sets an existing session statistic to 0 and notifies 0; a name never reported is left alone.
    void ResetStatistic(const std::string& key);
    // Resets through the helper; notifies 0 when the helper did.
    void ResetPersistentStatistic(const std::string& key);
    // Subscribes, then calls the listener at once with the session value of the name.
    platform::EventHandle SubscribeToStatistic(const std::string& key, Listener listener);
    void UnsubscribeFromStatistic(const std::string& key, platform::EventHandle& handle);
    const std::map<std::string, double>& Statistics() const { return statistics; }

    // Saved quests read their progress through the helper (View::IQuest::Changes() moves).
    void SetPersistentHelper(PersistentStatsHelper* helper);
    PersistentStatsHelper* PersistentHelper() const { return _persistentHelper.Get(); }
    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

    // The saved statistics the game itself reports.
    static const std::vector<std::string>& ReportedPersistentStatistics();

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    void Notify(const std::string& key, double value);
    std::map<std::string, double> statistics;
    std::map<std::string, std::unique_ptr<StatisticNotifier>> StatisticNotifiers;
    platform::Ref<PersistentStatsHelper> _persistentHelper;
};

}  // namespace Fennmoor::Nookhaven
