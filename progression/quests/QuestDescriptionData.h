#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "screens/progression/IQuest.h"

namespace Fennmoor::Nookhaven::Quests {

class QuestTargetData;
class QuestTargetLimit;

// A quest's saved state: one JSON text {"IsClaimed":false,"CurrentLevel":0} in the save variable of the
// collection "QuestsAndAchievements" named after the quest's statistic.
struct QuestSaveData {
    bool IsClaimed = false;
    int32_t CurrentLevel = 0;
    std::string ToJson() const;
    // Nothing when the text is no such record.
    static bool FromJson(const std::string& text, QuestSaveData& out);
};

// A daily quest or an achievement (persistent) bound to one statistic: its progress is that saved
// statistic (or what its target data counts), its goal the target of its current level, growing level by
// level up to its limit when incremental. A claim pays the reward and closes the quest or raises it a level.
//
// Content: {"type": "QuestDescriptionData", "_questDescription", "_isPersistent", "_statName",
// "_useDynamicTarget", "_questTargetData": asset path, "_target", "_isIncremental", "_incrementPerLevel": 0.1,
// "_hasLimit", "_useDynamicLimit", "_limit", "_dynamicLimit": asset path, "_nameData": {"_name",
// "_description"}, "_rewardableData": {"_rewardData": {...}}}.
class QuestDescriptionData : public platform::Asset,
                             public ICatalogable,
                             public INameable,
                             public IRewardable,
                             public View::IQuest {
public:
    static constexpr const char* Collection = "QuestsAndAchievements";

    // ---- catalog facets ----
    std::vector<ICatalogable*> SubCatalog() override { return {}; }
    platform::Object* Owner() override { return nullptr; }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::RewardableData& RewardableData() override { return _rewardableData; }
    void SetRewardableData(const Data::RewardableData& value) override { _rewardableData = value; }

    const std::string& StatName() const { return _statName; }
    bool IsPersistent() const { return _isPersistent; }
    const std::string& QuestDescription() const { return _questDescription; }
    void SetQuestDescription(const std::string& value) { _questDescription = value; }
    bool IsIncremental() const { return _isIncremental; }
    bool IsLimitStatic() const { return !_useDynamicLimit; }
    int32_t CurrentLevel() const { return _saveData.CurrentLevel; }
    const QuestSaveData& SaveData() const { return _saveData; }

    // ---- progress ----
    bool IsClaimed() const override { return _saveData.IsClaimed; }
    double Target() override { return GetLevelTarget(_saveData.CurrentLevel); }
    double GetLevelTarget(int32_t level);
    double Progress() override { return GetProgress(); }
    double GetProgress();
    // 1 when the target equals the previous level's target and progress reached it (0 below it).
    double ProgressNormilized() override;
    // With a static target and limit, read through a helper that reads only the save.
    bool FollowsChanges() const override;
    // The largest finite double without a limit.
    double Limit();
    bool IsComplete() { return GetProgress() >= Limit(); }

    // Initializes the target data and limit and follows the statistic (raising QuestUpdated at once).
    void Initialize();
    void LoadSaveData();
    void Save() const;
    // The daily reset: the statistic to 0, a fresh record saved, then QuestResetted.
    void ResetProgress();
    // See IQuest: refuses a claimed or unfinished quest. The new record is saved before the payout.
    bool ClaimQuest(platform::Vector2 position) override;
    // Adds 1 to the saved statistic.
    void Add();

    void Read(const platform::AssetReader& reader) override;

private:
    void OnStatUpdated(const std::string& name, double amount);

    platform::Ref<platform::Object> _owner;
    std::string _questDescription;
    bool _isPersistent = false;
    std::string _statName;
    bool _useDynamicTarget = false;
    platform::Ref<QuestTargetData> _questTargetData;
    double _target = 0;
    bool _isIncremental = false;
    float _incrementPerLevel = 0.1f;
    bool _hasLimit = false;
    bool _useDynamicLimit = false;
    double _limit = 0;
    platform::Ref<QuestTargetLimit> _dynamicLimit;
    Data::NameData _nameData;
    Data::RewardableData _rewardableData;
    QuestSaveData _saveData;
    // The normalised progress last read, while the statistics' helper, the save's values and definitions
    // and the level stay as they were (a quest page sorts by it once for each quest a report reaches).
    struct KeptProgress {
        const void* helper = nullptr;
        uint64_t values = 0, definitions = 0;
        int32_t level = 0;
        double value = 0;
    } _keptProgress;

    platform::ScopedSubscription _statSubscription;
};

}  // namespace Fennmoor::Nookhaven::Quests
