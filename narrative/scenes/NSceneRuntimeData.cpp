/*
 * Keeps a scene's record cached in memory and mirrors it to one JSON save variable named by the
 * GUID. Data loads the record at its first use, getters read the cache, and each setter changes
 * one member and then stores the whole record. The insert, remove and reset operations compute a
 * new list and go through those setters. A stored text that fails to parse leaves an empty record
 * marked unreadable, and that mark makes the first later write keep the loaded save aside before
 * replacing the text.
 */
#include "narrative/scenes/NSceneRuntimeData.h"
#include "platform/system/JsonGlue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

using VuvodFramework::SaveManager;
using VuvodFramework::VariableBase;

namespace {

// The SavedData constructor picks these by index, so their order must match the members it fills,
// and the names must match those in to_json.
constexpr const char* kListKeys[] = {"overwrittenActivities", "overwrittenActivitiesWithoutRandom", "priorityActivities", "usedItems"};

// No list becomes JSON null and an empty list becomes [], a difference that ReadList preserves.
nlohmann::ordered_json ListJson(const NSceneRuntimeData::IdList& list) {
    if (!list) return nullptr;
    return nlohmann::ordered_json(*list);
}

// A list member: absent or null is no list; false when it holds something else.
bool ReadList(const nlohmann::json& record, const char* key, NSceneRuntimeData::IdList& out) {
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    std::vector<int32_t> ids;
    for (const nlohmann::json& id : *it) {
        // Checked before the conversion, which would otherwise narrow silently: 2147483648 makes
        // the whole list fail.
        if (!id.is_number_integer() || id < INT32_MIN || id > INT32_MAX) return false;
        ids.push_back(id.get<int32_t>());
    }
    // Assigned only after every element has passed, so a failing list leaves the output untouched.
    out = std::move(ids);
    return true;
}

VariableBase* Variable(const std::string& guid) { return guid.empty() ? nullptr : SaveManager::GetPersistentVariableBase(guid); }

}  // namespace

void to_json(nlohmann::ordered_json& j, const NSceneRuntimeData::SavedData& v) {
    j = nlohmann::ordered_json::object();
    // The unreadable flag is not written, since it describes this run's read and not the record.
    j["guid"] = v.guid;
    j["overwrittenActivities"] = ListJson(v.overwrittenActivities);
    j["overwrittenActivitiesWithoutRandom"] = ListJson(v.overwrittenActivitiesWithoutRandom);
    j["priorityActivities"] = ListJson(v.priorityActivities);
    j["seedStepSinceLastLoad"] = v.seedStepSinceLastLoad;
    j["usedItems"] = ListJson(v.usedItems);
}

NSceneRuntimeData::SavedData::SavedData(const std::string& guid_) : guid(guid_) {
    VariableBase* variable = Variable(guid);
    if (!variable) {
        platform::Log::Error("[NSceneRuntimeData] The save defines no variable \"" + guid +
                             "\" for a narrative scene's record; the scene starts empty and keeps nothing.");
        return;
    }
    // A variable with nothing saved, or with empty text, is a normal fresh start: the record stays
    // empty without an error.
    if (!variable->saved()) return;
    const std::string text = variable->Value();
    if (text.empty()) return;
    const nlohmann::json record = platform::ParseJsonOrDiscarded(text);
    bool ok = record.is_object();
    // Members are read into a copy that already has the GUID and the defaults. If one fails, the
    // copy is dropped and this record stays empty instead of half filled.
    SavedData read(*this);
    if (ok) {
        ok = ReadList(record, kListKeys[0], read.overwrittenActivities) && ReadList(record, kListKeys[1], read.overwrittenActivitiesWithoutRandom) &&
             ReadList(record, kListKeys[2], read.priorityActivities) && ReadList(record, kListKeys[3], read.usedItems);
        const auto step = record.find("seedStepSinceLastLoad");
        // A missing or null step keeps the default 0; a value of another type or outside the int32
        // range rejects the whole record.
        if (step != record.end() && !step->is_null()) {
            if (step->is_number_integer() && *step >= INT32_MIN && *step <= INT32_MAX) read.seedStepSinceLastLoad = step->get<int32_t>();
            else ok = false;
        }
    }
    if (!ok) {
        unreadable = true;
        platform::Log::Error("[NSceneRuntimeData] The stored record of " + variable->FullPath() +
                             " does not read; the scene starts empty and the text is kept until its first change: " + text);
        return;
    }
    *this = std::move(read);
}

void NSceneRuntimeData::SavedData::Write() const {
    VariableBase* variable = Variable(guid);
    if (!variable) {
        platform::Log::Error("[NSceneRuntimeData] The save defines no variable \"" + guid + "\" for a narrative scene's record; the change is not kept.");
        return;
    }
    variable->SetValue(*this);
}

// An empty GUID and one that does not parse both give the empty Guid.
platform::Guid NSceneRuntimeData::Guid() const {
    if (guid.empty()) return platform::Guid::Empty();
    return platform::Guid::TryParse(guid).value_or(platform::Guid::Empty());
}

NSceneRuntimeData::SavedData& NSceneRuntimeData::Data() {
    if (!_initialized) {
        _data = SavedData(guid);
        // Set even when the read failed, so the save is not read again until Read or
        // OnAfterDeserialize clears the flag.
        _initialized = true;
    }
    return _data;
}

void NSceneRuntimeData::Write() {
    SavedData& data = Data();
    if (data.unreadable) {
        // Must come before the write below, which replaces the unreadable text. The write goes
        // ahead even if no copy was made, and clearing the flag limits this to the first change.
        const auto aside = SaveManager::KeepLoadedSaveAside();
        platform::Log::Warning("[NSceneRuntimeData] The stored scene record that did not read is replaced" +
                               (aside ? "; the loaded save was kept as \"" + *aside + "\"" : std::string()) + ".");
        data.unreadable = false;
    }
    data.Write();
}

void NSceneRuntimeData::SetOverwrittenActivities(IdList ids) {
    // Data loads the stored record before the member changes; otherwise Write would replace the
    // other stored members with defaults.
    Data().overwrittenActivities = std::move(ids);
    Write();
}
void NSceneRuntimeData::SetOverwrittenActivitiesWithoutRandom(IdList ids) {
    Data().overwrittenActivitiesWithoutRandom = std::move(ids);
    Write();
}
void NSceneRuntimeData::SetPriorityActivities(IdList ids) {
    Data().priorityActivities = std::move(ids);
    Write();
}
void NSceneRuntimeData::SetSeedStepSinceLastLoad(int32_t step) {
    Data().seedStepSinceLastLoad = step;
    Write();
}
void NSceneRuntimeData::SetUsedItems(IdList ids) {
    Data().usedItems = std::move(ids);
    Write();
}

namespace {

// With ids {7, 3} and stored {3, 9} the result is {7, 3, 3, 9}.
NSceneRuntimeData::IdList Inserted(const std::vector<int32_t>& ids, const NSceneRuntimeData::IdList& stored) {
    std::vector<int32_t> list = ids;
    if (stored) list.insert(list.end(), stored->begin(), stored->end());
    return list;
}

// Null when nothing changes.
NSceneRuntimeData::IdList Removed(const NSceneRuntimeData::IdList& stored, const std::vector<int32_t>& ids) {
    if (!stored || stored->empty()) return std::nullopt;
    std::vector<int32_t> list = *stored;
    for (int32_t id : ids)
        if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    // A non-empty stored list yields a list even if no id matched. {5, 8, 5} without {5} gives {8,
    // 5}, and {5} without {5} gives an empty list, not null, so the caller still stores it.
    return list;
}

}  // namespace

void NSceneRuntimeData::InsertOverwrittenActivities(const std::vector<int32_t>* ids) {
    if (ids) SetOverwrittenActivities(Inserted(*ids, OverwrittenActivities()));
}

void NSceneRuntimeData::InsertPriorityActivities(const std::vector<int32_t>* ids) {
    if (ids) SetPriorityActivities(Inserted(*ids, PriorityActivities()));
}

bool NSceneRuntimeData::RemoveOverwrittenActivities(const std::vector<int32_t>& ids) {
    if (IdList list = Removed(OverwrittenActivities(), ids)) SetOverwrittenActivities(std::move(list));
    return false;
}

bool NSceneRuntimeData::RemovePriorityActivities(const std::vector<int32_t>& ids) {
    if (IdList list = Removed(PriorityActivities(), ids)) SetPriorityActivities(std::move(list));
    return false;
}

// Used items and the seed step stay; each of the three setters stores the record once.
void NSceneRuntimeData::ClearActivitiesData() {
    SetOverwrittenActivities(std::nullopt);
    SetOverwrittenActivitiesWithoutRandom(std::nullopt);
    SetPriorityActivities(std::nullopt);
}

void NSceneRuntimeData::AddUsedItem(int32_t itemId) {
    // A null list counts as empty, and an item used twice is listed twice.
    std::vector<int32_t> items = UsedItems().value_or(std::vector<int32_t>{});
    items.push_back(itemId);
    SetUsedItems(std::move(items));
}

void NSceneRuntimeData::ResetData(bool forceReset) {
    SetOverwrittenActivities(std::nullopt);
    SetOverwrittenActivitiesWithoutRandom(std::nullopt);
    if (forceReset) {
        SetPriorityActivities(std::nullopt);
    } else if (const IdList& priority = PriorityActivities()) {
        // Stale ids are gathered first because the removal replaces the list this reference points
        // to. A repeated id is gathered as often as it occurs, so {4, 4} loses both entries
        // although each removal takes only the first match.
        std::vector<int32_t> stale;
        for (int32_t id : *priority) {
            // An id the database no longer has is not recently changed either.
            const NActivityData* activity = NActivityDatabase::GetActivityById(id);
            if (!activity || !activity->ExclusionDependencies().AppearDateRecentlyChanged()) stale.push_back(id);
        }
        if (!stale.empty()) RemovePriorityActivities(stale);
    }
    // An empty list here, not null as for the forced lists; HasUsedItems is false for both.
    SetUsedItems(std::vector<int32_t>{});
    SetSeedStepSinceLastLoad(0);
}

void NSceneRuntimeData::Read(const platform::AssetReader& reader) {
    reader.Read("guid", guid);
    // The GUID may now name another variable, so the cached record must be read again.
    _initialized = false;
}

}  // namespace Brackenfold::NarrativeEngine
