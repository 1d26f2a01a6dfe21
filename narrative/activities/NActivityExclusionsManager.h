#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brackenfold::NarrativeEngine {

class NActivityData;

// The activities unlocked by force, whatever their other rules, kept in the stored preference
// "NActivityExclusionsStoredData" as {"exclusions":[{"activityID":3005},...]}. The list is read once a run,
// at its first use. It keeps the ids it read: an id the activity database lacks stays in the list (and in the
// preference at the next write) and unlocks nothing. A stored text that is not such a record reads as an
// empty list (an entry without an id is left out), logged, and the text is set aside under
// "NActivityExclusionsStoredData_unreadable" before the next write replaces it.
class NActivityExclusionsManager {
public:
    static constexpr std::string_view PreferenceKey = "NActivityExclusionsStoredData";
    static constexpr std::string_view SetAsideKey = "NActivityExclusionsStoredData_unreadable";

    struct StoredActivityExclusionsData {
        int32_t activityID = 0;
    };
    struct StoredData {
        std::vector<StoredActivityExclusionsData> exclusions;
    };

    // The forced activities in stored order; an id the database lacks is a null entry.
    static std::vector<NActivityData*> ForcedToUnlockActivities();
    // The ids of the list, in order.
    static std::vector<int32_t> ForcedToUnlockActivityIds();
    static bool IsForced(const NActivityData* activity);
    static std::string RawStoredData();

    static void ReadStoredData();
    static void WriteStoredData();
    // Appends (the same activity may be added twice), then writes.
    static void AddForcedActivity(const NActivityData* activity);
    // Removes the first entry of that activity, then writes.
    static void RemoveForcedActivity(const NActivityData* activity);
    static void ClearForcedActivities();

    // Forgets the list, so the next use reads the preference again (each new world).
    static void Reset();
};

}  // namespace Brackenfold::NarrativeEngine
