/*
 * Keeps one date range and one recently-changed mark per activity id, held in memory and saved as
 * a single JSON text. The first lookup or change parses the saved text into a process-wide store,
 * and later calls work on that store. Changes reach the saved variable only through
 * UpdateSavedData, which the mutating calls run when their last argument asks for it. A text that
 * could not be read whole is set aside before it is overwritten.
 */
#include "narrative/dates/NActivitiesAppearDates.h"
#include "platform/system/JsonGlue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/PersistentVariable.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

namespace {

struct Store {
    bool initialized = false;
    // A sequence of pairs rather than a keyed container, so Built and AddDate look for the id
    // before they append.
    NActivitiesAppearDates::Map map;
    // The stored text when it could not be read whole: set aside before the first write replaces it.
    std::string unreadText;
};

Store& State() {
    static Store store;
    return store;
}

const VuvodFramework::PersistentVariable<std::string>& ActivitiesAppearDatesData() {
    static const VuvodFramework::PersistentVariable<std::string> variable(
        NActivitiesAppearDates::VariableGuid, std::string(NActivitiesAppearDates::CollectionName),
        std::string(NActivitiesAppearDates::VariableName), std::string());
    return variable;
}

// Only logs: the caller must also fill unreadText, or UpdateSavedData would replace the text
// without keeping a copy.
void LogUnread(const std::string& what, const std::string& text) {
    platform::Log::Error("[NActivitiesAppearDates] " + what + "; the stored text is kept until the appear dates are next saved: " + text);
}

// Builds the map from the stored text, once a run.
Store& Built() {
    Store& s = State();
    if (s.initialized) return s;
    // Set before parsing, so an unreadable text is reported once and not parsed again on every
    // call.
    s.initialized = true;
    const std::string text = ActivitiesAppearDatesData().Value();
    if (text.empty()) return s;
    const nlohmann::json parsed = platform::ParseJsonOrDiscarded(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        s.unreadText = text;
        LogUnread("The stored appear dates are not a JSON record, so every activity starts without one", text);
        return s;
    }
    const auto members = parsed.find("members");
    if (members == parsed.end() || members->is_null()) return s;
    if (!members->is_array()) {
        s.unreadText = text;
        LogUnread("The stored appear dates hold no list of members, so every activity starts without one", text);
        return s;
    }
    for (const nlohmann::json& member : *members) {
        const platform::FieldReader reader(member);
        int32_t id = 0;
        if (!member.is_object() || !reader.Read("activityId", id)) {
            s.unreadText = text;
            LogUnread("A stored appear date names no activity and is left out: " + member.dump(), text);
            continue;
        }
        // With ids 7, 9, 7 the map ends with two entries, and 7 keeps its first range.
        if (std::any_of(s.map.begin(), s.map.end(), [id](const auto& e) { return e.first == id; })) {
            s.unreadText = text;
            LogUnread("Activity " + std::to_string(id) + " has a second stored appear date; the first is kept", text);
            continue;
        }
        AppearDate entry;
        std::string range;
        // A missing range leaves a text without the range form, which reads as all dates.
        reader.Read("dateRange", range);
        entry.dateRange = NDateRange::FromString(range);
        reader.Read("recentlySet", entry.recentlyChanged);
        s.map.emplace_back(id, entry);
    }
    return s;
}

NActivitiesAppearDates::Map::iterator Find(Store& s, int32_t id) {
    return std::find_if(s.map.begin(), s.map.end(), [id](const auto& e) { return e.first == id; });
}

}  // namespace

bool NActivitiesAppearDates::IsDateSet(int32_t activityId) {
    Store& s = Built();
    return Find(s, activityId) != s.map.end();
}

// An activity without an entry gets all dates, the same as one stored with that range; IsDateSet
// tells the two apart.
NDateRange NActivitiesAppearDates::GetDate(int32_t activityId) {
    Store& s = Built();
    auto it = Find(s, activityId);
    return it != s.map.end() ? it->second.dateRange : NDateRange::Default();
}

void NActivitiesAppearDates::AddDate(int32_t activityId, const NDateRange& range, bool updateSavedDataAfter) {
    Store& s = Built();
    // Replaces the whole entry, so the mark returns to true even when the range is unchanged.
    if (auto it = Find(s, activityId); it != s.map.end()) it->second = AppearDate{range, true};
    else s.map.emplace_back(activityId, AppearDate{range, true});

    // The entry is stored before the step runs, and the result only decides the warning, not
    // whether the date stays.
    if (const PriorityStep* step = _priorityStep.Use()) {
        if ((*step)(activityId) == PriorityResult::NotInDatabase)
            platform::Log::Warning("[NActivitiesAppearDates] Activity " + std::to_string(activityId) +
                                   " is not in the activity database; its appear date is stored and no scene puts it first.");
    }
    if (updateSavedDataAfter) UpdateSavedData();
}

void NActivitiesAppearDates::RemoveSetDate(int32_t activityId, bool updateSavedDataAfter) {
    Store& s = Built();
    if (auto it = Find(s, activityId); it != s.map.end()) s.map.erase(it);
    if (updateSavedDataAfter) UpdateSavedData();
}

void NActivitiesAppearDates::SetRecentlyChangedState(int32_t activityId, bool newState, bool updateSavedDataAfter) {
    Store& s = Built();
    auto it = Find(s, activityId);
    // No entry is created here, and an unchanged mark skips the save even when one is asked for.
    if (it == s.map.end() || it->second.recentlyChanged == newState) return;
    it->second.recentlyChanged = newState;
    if (updateSavedDataAfter) UpdateSavedData();
}

bool NActivitiesAppearDates::GetRecentlyChangedState(int32_t activityId) {
    Store& s = Built();
    auto it = Find(s, activityId);
    return it != s.map.end() && it->second.recentlyChanged;
}

void NActivitiesAppearDates::UpdateSavedData() {
    Store& s = Built();
    if (!s.unreadText.empty()) {
        const std::string key = platform::Preferences::KeepAside(SetAsideKey, s.unreadText);
        platform::Log::Warning("[NActivitiesAppearDates] The stored appear dates that could not be read are set aside under \"" +
                               key + "\" before they are replaced.");
        // Cleared so that later saves do not set the same text aside again.
        s.unreadText.clear();
    }
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (const auto& [id, entry] : s.map) {
        nlohmann::ordered_json member;
        member["activityId"] = id;
        member["dateRange"] = entry.dateRange.ToString();
        member["recentlySet"] = entry.recentlyChanged;
        members.push_back(std::move(member));
    }
    nlohmann::ordered_json record;
    record["members"] = std::move(members);
    // Invalid UTF-8 is replaced instead of making dump throw.
    ActivitiesAppearDatesData().SetValue(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

const NActivitiesAppearDates::Map& NActivitiesAppearDates::AppearDates() { return Built().map; }

// Reads the saved variable itself, so changes not yet saved do not appear.
std::string NActivitiesAppearDates::ActivitiesAppearDatesRawData() { return ActivitiesAppearDatesData().Value(); }

// Also drops unsaved changes; the next lookup rebuilds the map from the saved text.
void NActivitiesAppearDates::Reset() { State() = Store{}; }

}  // namespace Brackenfold::NarrativeEngine
