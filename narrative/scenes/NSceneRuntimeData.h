#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Guid.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::NarrativeEngine {

class NSceneData;

// What a narrative scene keeps between runs: one save variable of JSON type under the scene's GUID,
// {"guid", "overwrittenActivities", "overwrittenActivitiesWithoutRandom", "priorityActivities",
// "seedStepSinceLastLoad", "usedItems"}, each list of ids null until it is first written (read as empty).
// It is read at the first use in a run and written whole at every change. A stored text that does not read is
// logged, reads as an empty record and is kept until the first change, which keeps the loaded save aside first.
class NSceneRuntimeData {
public:
    using IdList = std::optional<std::vector<int32_t>>;

    struct SavedData {
        std::string guid;
        IdList overwrittenActivities;
        IdList overwrittenActivitiesWithoutRandom;
        IdList priorityActivities;
        int32_t seedStepSinceLastLoad = 0;
        IdList usedItems;

        SavedData() = default;
        // Reads the save variable of that GUID; an empty record when it holds no value.
        explicit SavedData(const std::string& guid);
        // Stores the record under its GUID.
        void Write() const;

        // Set when the stored text did not read (it is kept aside before the first write).
        bool unreadable = false;
    };

    NSceneData* sceneData = nullptr;
    std::string guid;

    platform::Guid Guid() const;
    void SetGuid(const platform::Guid& value) { guid = value.ToString(); }
    // The record, read from the save at the first use in a run.
    SavedData& Data();

    const IdList& OverwrittenActivities() { return Data().overwrittenActivities; }
    const IdList& OverwrittenActivitiesWithoutRandom() { return Data().overwrittenActivitiesWithoutRandom; }
    const IdList& PriorityActivities() { return Data().priorityActivities; }
    int32_t SeedStepSinceLastLoad() { return Data().seedStepSinceLastLoad; }
    const IdList& UsedItems() { return Data().usedItems; }
    void SetOverwrittenActivities(IdList ids);
    void SetOverwrittenActivitiesWithoutRandom(IdList ids);
    void SetPriorityActivities(IdList ids);
    void SetSeedStepSinceLastLoad(int32_t step);
    void SetUsedItems(IdList ids);
    bool HasOverwrittenActivities() { return NotEmpty(OverwrittenActivities()); }
    bool HasOverwrittenActivitiesWithoutRandom() { return NotEmpty(OverwrittenActivitiesWithoutRandom()); }
    bool HasPriorityActivities() { return NotEmpty(PriorityActivities()); }
    bool HasUsedItems() { return NotEmpty(UsedItems()); }

    // The next use of Data reads the save again.
    void OnAfterDeserialize() { _initialized = false; }

    // The ids go to the front of the stored ones (duplicates kept); null does nothing.
    void InsertOverwrittenActivities(const std::vector<int32_t>* ids);
    void InsertPriorityActivities(const std::vector<int32_t>* ids);
    // The first occurrence of each id leaves the stored list; an absent or empty list is left alone. Always false.
    bool RemoveOverwrittenActivities(const std::vector<int32_t>& ids);
    bool RemovePriorityActivities(const std::vector<int32_t>& ids);
    // Null overwritten, overwritten-without-random and priority lists.
    void ClearActivitiesData();
    void AddUsedItem(int32_t itemId);
    // When the "Activities" stream's seed changes: forced lists dropped, priorities dropped (all with
    // `forceReset`, else those whose appear date is no longer marked recently changed or whose activity the
    // database no longer has), used items emptied and the seed step 0.
    void ResetData(bool forceReset);

    void Read(const platform::AssetReader& reader);

private:
    static bool NotEmpty(const IdList& list) { return list && !list->empty(); }
    // Stores the record as it is now.
    void Write();
    SavedData _data;
    bool _initialized = false;
};

void to_json(nlohmann::ordered_json& j, const NSceneRuntimeData::SavedData& v);

}  // namespace Brackenfold::NarrativeEngine
