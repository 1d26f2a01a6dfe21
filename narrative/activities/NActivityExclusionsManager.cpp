/*
 * Keeps the list of forced activity ids in one process-wide State and mirrors it to a preference
 * as JSON. Queries and edits go through Loaded(), which reads the preference on first use; edits
 * change the ids in memory and then rewrite the whole record. Text that did not read is held
 * beside the ids, so the next write can set it aside before replacing it.
 */
#include "narrative/activities/NActivityExclusionsManager.h"
#include "platform/system/JsonGlue.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

namespace {

struct State {
    bool read = false;
    std::vector<int32_t> ids;
    // The whole stored text once any part of it failed to read; empty when there is nothing to set
    // aside.
    std::string unreadText;
};
State& S() {
    static State s;
    return s;
}

State& Loaded() {
    if (!S().read) NActivityExclusionsManager::ReadStoredData();
    return S();
}

void LogUnread(const std::string& why, const std::string& text) {
    platform::Log::Error("[NActivityExclusionsManager] " + why + "; the stored text is kept until the list is next written: " + text);
}

}  // namespace

void NActivityExclusionsManager::ReadStoredData() {
    State& s = S();
    s = State{};
    // Set before parsing, so an empty or unreadable preference also counts as read and is not
    // parsed and logged again at each use.
    s.read = true;
    const std::string text = platform::Preferences::GetString(PreferenceKey);
    if (text.empty()) return;
    const nlohmann::json parsed = platform::ParseJsonOrDiscarded(text);
    const auto unread = [&](const std::string& why) {
        s.unreadText = text;
        LogUnread(why, text);
    };
    if (parsed.is_discarded() || !parsed.is_object()) return unread("The stored forced unlocks are not a JSON record, so none is read");
    const auto list = parsed.find("exclusions");
    if (list == parsed.end() || list->is_null()) return;
    if (!list->is_array()) return unread("The stored forced unlocks hold no list of exclusions, so none is read");
    for (const nlohmann::json& entry : *list) {
        const auto id = entry.is_object() ? entry.find("activityID") : entry.end();
        // The range test comes before the narrowing to int32_t: an id of 3000000000 is left out,
        // not wrapped to another activity's id.
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer() || *id < INT32_MIN || *id > INT32_MAX) {
            unread("A stored forced unlock names no activity id and is left out (" + entry.dump() + ")");
            continue;
        }
        s.ids.push_back(id->get<int32_t>());
    }
}

void NActivityExclusionsManager::WriteStoredData() {
    // Going through Loaded() means a write that comes before any query still reads the old text
    // first, so its ids and unreadable parts are not lost.
    State& s = Loaded();
    if (!s.unreadText.empty()) {
        const std::string key = platform::Preferences::KeepAside(SetAsideKey, s.unreadText);
        platform::Log::Warning("[NActivityExclusionsManager] The stored forced unlocks that could not be read are set aside under \"" + key +
                               "\" before they are replaced.");
        // Cleared so that later writes do not set the same text aside again.
        s.unreadText.clear();
    }
    nlohmann::ordered_json exclusions = nlohmann::ordered_json::array();
    for (int32_t id : s.ids) exclusions.push_back(nlohmann::ordered_json{{"activityID", id}});
    nlohmann::ordered_json record;
    record["exclusions"] = std::move(exclusions);
    platform::Preferences::SetString(PreferenceKey, record.dump());
}

std::vector<NActivityData*> NActivityExclusionsManager::ForcedToUnlockActivities() {
    std::vector<NActivityData*> out;
    // Null entries are kept, so positions match those of ForcedToUnlockActivityIds().
    for (int32_t id : Loaded().ids) out.push_back(NActivityDatabase::GetActivityById(id));
    return out;
}

std::vector<int32_t> NActivityExclusionsManager::ForcedToUnlockActivityIds() { return Loaded().ids; }

bool NActivityExclusionsManager::IsForced(const NActivityData* activity) {
    if (!activity) return false;
    const std::vector<int32_t>& ids = Loaded().ids;
    // An id holds the activity only when the database gives that very activity for it.
    if (std::find(ids.begin(), ids.end(), activity->Id()) == ids.end()) return false;
    return NActivityDatabase::GetActivityById(activity->Id()) == activity;
}

std::string NActivityExclusionsManager::RawStoredData() { return platform::Preferences::GetString(PreferenceKey); }

void NActivityExclusionsManager::AddForcedActivity(const NActivityData* activity) {
    if (!activity) return;
    Loaded().ids.push_back(activity->Id());
    WriteStoredData();
}

void NActivityExclusionsManager::RemoveForcedActivity(const NActivityData* activity) {
    if (!activity) return;
    std::vector<int32_t>& ids = Loaded().ids;
    // With 3005 stored twice, one call leaves one 3005 and the activity stays forced. An activity
    // not in the list changes nothing, but the record is still written.
    if (auto it = std::find(ids.begin(), ids.end(), activity->Id()); it != ids.end()) ids.erase(it);
    WriteStoredData();
}

void NActivityExclusionsManager::ClearForcedActivities() {
    Loaded().ids.clear();
    WriteStoredData();
}

// Writes nothing; unreadable text not yet set aside is still in the preference and is found again
// by the next read.
void NActivityExclusionsManager::Reset() { S() = State{}; }

}  // namespace Brackenfold::NarrativeEngine
