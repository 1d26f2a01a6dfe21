#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "narrative/dates/NDateRange.h"
#include "platform/engine/Port.h"

namespace Brackenfold::NarrativeEngine {

struct AppearDate {
    NDateRange dateRange;
    bool recentlyChanged = false;
};

// The appear-date range each activity may show in, kept in one saved text variable ("Activities" /
// "ActivitiesAppearDates"): {"members":[{"activityId":..,"dateRange":"start: .., end: ..","recentlySet":..}]}.
// The stored text is read at the first operation of a run; every change that asks for it writes the whole
// map back. A stored text that cannot be read whole (not JSON, a repeated id, a member that is not one) is
// logged, kept as it is until the next write, and then set aside under "ActivitiesAppearDates_unreadable"
// in the stored preferences, so nothing the player had is lost.
class NActivitiesAppearDates {
public:
    static constexpr std::string_view VariableGuid = "1aa137ee-33c7-4e97-bba1-b6ea1454825f";
    static constexpr std::string_view CollectionName = "Activities";
    static constexpr std::string_view VariableName = "ActivitiesAppearDates";
    static constexpr std::string_view SetAsideKey = "ActivitiesAppearDates_unreadable";

    // The entries in the order they were added.
    using Map = std::vector<std::pair<int32_t, AppearDate>>;

    static bool IsDateSet(int32_t activityId);
    // The stored range, or the range of all dates.
    static NDateRange GetDate(int32_t activityId);
    // Stores the range as recently changed, asks the scenes to put the activity first when its rules say so
    // (see PriorityStep), then saves when asked.
    static void AddDate(int32_t activityId, const NDateRange& range, bool updateSavedDataAfter);
    // Removes the entry when there is one; saves when asked, also when nothing was removed.
    static void RemoveSetDate(int32_t activityId, bool updateSavedDataAfter);
    // Sets an existing entry's flag when it differs (then saves when asked); otherwise nothing.
    static void SetRecentlyChangedState(int32_t activityId, bool newState, bool updateSavedDataAfter);
    static bool GetRecentlyChangedState(int32_t activityId);
    // Writes the whole map to the saved variable.
    static void UpdateSavedData();

    static const Map& AppearDates();
    // The saved variable's text as it is now.
    static std::string ActivitiesAppearDatesRawData();

    // The step that puts an activity whose appear date changed at the front of its scene's priority list.
    // The scene layer fills it: it looks the activity up, and when its rules ask for it
    // (prioritizeWhenAppearDateChange) inserts it into its scene's priority activities.
    enum class PriorityResult { Inserted, NotPrioritized, NotInDatabase };
    using PriorityStep = std::function<PriorityResult(int32_t activityId)>;
    static void InstallPriorityStep(PriorityStep step) { _priorityStep.Fill(std::move(step)); }
    static const PriorityStep& InstalledPriorityStep() { return _priorityStep.Filler(); }

    // Forgets the map, so the next operation reads the variable again (each new world).
    static void Reset();

private:
    static inline platform::Port<PriorityStep> _priorityStep{"NActivitiesAppearDates", "the narrative scene layer",
                                                             "a changed appear date puts no activity first"};
};

}  // namespace Brackenfold::NarrativeEngine
