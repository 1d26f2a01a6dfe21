// The stored appear dates of the narrative activities: any text read at a run's start keeps each activity
// once, and what the store writes back reads again as the same entries. A range text reads as a range, and
// a range's own text round-trips.
#include <set>

#include "core/save/SaveManager.h"
#include "fuzz/FuzzSupport.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/dates/NDateRange.h"
#include "platform/engine/Preferences.h"

using Brackenfold::NarrativeEngine::NActivitiesAppearDates;
using Brackenfold::NarrativeEngine::NDateRange;
using Brackenfold::VuvodFramework::SaveManager;

namespace {
void Check(bool holds) {
    if (!holds) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text(fuzz::Text(data, size));

    const NDateRange range = NDateRange::FromString(text);
    Check(NDateRange::FromString(range.ToString()) == range);

    SaveManager::Initialize();
    SaveManager::SetPersistentVariable<std::string>(std::string(NActivitiesAppearDates::VariableGuid), text);
    NActivitiesAppearDates::Reset();
    const NActivitiesAppearDates::Map read = NActivitiesAppearDates::AppearDates();
    std::set<int32_t> ids;
    for (const auto& [id, entry] : read) Check(ids.insert(id).second);

    NActivitiesAppearDates::UpdateSavedData();
    // A text that did not read whole was set aside; the next input finds the key free again.
    platform::Preferences::DeleteKey(NActivitiesAppearDates::SetAsideKey);
    NActivitiesAppearDates::Reset();
    const NActivitiesAppearDates::Map again = NActivitiesAppearDates::AppearDates();
    Check(again.size() == read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        Check(again[i].first == read[i].first);
        Check(again[i].second.dateRange == read[i].second.dateRange);
        Check(again[i].second.recentlyChanged == read[i].second.recentlyChanged);
    }
    return 0;
}
