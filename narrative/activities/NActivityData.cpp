/*
 * Holds the authored data of activities and a table that links each activity kind to its class.
 * The Read methods fill an object from an asset, with each derived class reading its base part
 * first. Characters are stored as name texts and matched to live dialogue characters on demand,
 * while templates are loaded when asked for. The kind table is shared by the whole program and
 * must be filled by NActivityUtility::Initialize before its lookups can find anything.
 */
#include "narrative/activities/NActivityData.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "narrative/scenes/NSceneData.h"
#include "platform/dialogue/Character.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Format.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_ASSET(NBasicActivityData);
NH_REGISTER_ASSET(NCharacterActivityData);
NH_REGISTER_ASSET(NActorActivityData);
NH_REGISTER_ASSET(NBackgroundActivityData);

using platform::dialogue::Character;

// An id of 12 with the name "Market" gives "(12) Market".
std::string NActivityData::FullDataName() const { return platform::Format("({0}) {1}", id, dataName); }

platform::GameObjectTemplate* NActivityData::ActivityControllerTemplate() const {
    // Loaded on first request and then reused. An empty path never triggers a load, and a load
    // that yields nothing is tried again on the next call.
    if (!runtimeCachedActivityController && !activityControllerTemplatePathInResources.empty())
        runtimeCachedActivityController = platform::Resources::Load<platform::GameObjectTemplate>(activityControllerTemplatePathInResources);
    return runtimeCachedActivityController.Get();
}

platform::GameObjectTemplate* NActivityData::TemplateObject() {
    return platform::Resources::Load<platform::GameObjectTemplate>(TemplatePathInResourcesFolder);
}

void NActivityData::Read(const platform::AssetReader& reader) {
    reader.Read("id", id);
    reader.Read("localId", localId);
    reader.Read("dataName", dataName);
    reader.ReadAsset("scene", scene);
    reader.ReadRecord("exclusions", [this](const platform::AssetReader& r) { exclusions.Read(r); });
    reader.Read("activityControllerTemplatePathInResources", activityControllerTemplatePathInResources);
    reader.Read("interactable", interactable);
    reader.Read("showInteractionIcon", showInteractionIcon);
    reader.ReadRecord("focusSettings", [this](const platform::AssetReader& r) { focusSettings.Read(r); });
    reader.Read("focusZoomPercent", focusZoomPercent);
    reader.Read("focusAxis", focusAxis);
    reader.Read("focusResetAxis", focusResetAxis);
}

// ---- character activities ----

std::vector<Character*> NCharacterActivityData::Characters() const {
    // The result follows the order of the stored names, not of the live list. Names with no live
    // character are dropped, so it can be shorter than `characters`, and its positions need not
    // line up with it.
    std::vector<Character*> live = Character::CachedCharacters();
    std::vector<Character*> out;
    for (const std::string& name : characters) {
        auto it = std::find_if(live.begin(), live.end(), [&name](const Character* c) { return c->NameText() == name; });
        if (it != live.end()) out.push_back(*it);
    }
    return out;
}

// Compares identity, not names: the character must be the very object a stored name resolves to.
// If two live characters share a name text, only the first one counts.
bool NCharacterActivityData::HasCharacter(const Character* character) const {
    if (!character) return false;
    const std::vector<Character*> mine = Characters();
    return std::find(mine.begin(), mine.end(), character) != mine.end();
}

// False for an empty list; null entries simply do not match.
bool NCharacterActivityData::HasAnyCharacter(const std::vector<Character*>& list) const {
    return std::any_of(list.begin(), list.end(), [this](const Character* c) { return HasCharacter(c); });
}

// Tests the stored names directly, so unlike HasCharacter it also works while no such character is
// live.
bool NCharacterActivityData::HasVuvodCharacter(std::string_view name) const {
    return std::find(characters.begin(), characters.end(), name) != characters.end();
}

bool NCharacterActivityData::HasAnyVuvodCharacter(const std::vector<std::string>& names) const {
    return std::any_of(names.begin(), names.end(), [this](const std::string& n) { return HasVuvodCharacter(n); });
}

bool NCharacterActivityData::CanBeBackupCharacter() const {
    // Counts stored names, live or not, and demands that the activity be free of each of these
    // rules. One required activity, for example, is enough to rule it out.
    const NNarrativeActivityExclusions& rules = exclusions;
    return characters.size() == 1 && !rules.HasTutorialMembers() && !rules.HasOverwrittenActivities() && !rules.HasExcludedActivities() &&
           !rules.HasRequiredActivities() && !rules.HasItemsExclusions();
}

void NCharacterActivityData::Read(const platform::AssetReader& reader) {
    NActivityData::Read(reader);
    reader.Read("flowchartId", flowchartId);
    reader.Read("characters", characters);
}

// ---- background activities ----

platform::Guid NBackgroundPointData::InstanceId() {
    // The id is created on first request and kept as text, so later calls return the same one.
    // Text that is present but does not parse gives the empty id and is not replaced.
    if (instanceId.empty()) instanceId = platform::Guid::NewGuid().ToString();
    return platform::Guid::TryParse(instanceId).value_or(platform::Guid::Empty());
}

void NBackgroundPointData::Read(const platform::AssetReader& reader) {
    reader.Read("instanceId", instanceId);
    reader.Read("name", name);
    reader.Read("localPosition", localPosition);
    reader.ReadRecord("rotation", [this](const platform::AssetReader& r) {
        r.Read("x", rotation.x);
        r.Read("y", rotation.y);
        r.Read("z", rotation.z);
        r.Read("w", rotation.w);
    });
    reader.Read("scale", scale);
}

// The search can itself assign ids, since InstanceId creates one for each point visited without
// it. The returned pointer leads into pointsData and holds only while that vector is not changed.
NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(const platform::Guid& guid) {
    for (NBackgroundPointData& point : pointsData)
        if (point.InstanceId() == guid) return &point;
    return nullptr;
}

void NBackgroundActivityData::Read(const platform::AssetReader& reader) {
    NActorActivityData::Read(reader);
    reader.ReadRecords("pointsData", pointsData);
}

// ---- the kind table ----

namespace {

// By kind id, so the table walks in kind order.
std::map<int32_t, NRequiredActivityInfo>& Table() {
    // Created on the first call, so it is ready whenever another function asks, whatever the order
    // in which static objects are set up.
    static std::map<int32_t, NRequiredActivityInfo> table;
    return table;
}

}  // namespace

void NActivityUtility::Initialize() {
    auto& table = Table();
    // Clearing first lets Initialize run again without meeting its own earlier entries as
    // duplicates.
    table.clear();
    for (const NRequiredActivityInfo& info : {NBasicActivityData::SubclassInfo(), NCharacterActivityData::SubclassInfo(),
                                              NActorActivityData::SubclassInfo(), NBackgroundActivityData::SubclassInfo()}) {
        // Two classes of one kind are a programming error.
        if (!table.emplace(info.ActivityType()->ID(), info).second)
            throw std::logic_error("Two activity classes report the kind " + info.ActivityType()->Name() + ".");
    }
}

// The pointer leads into the table and is valid until Initialize or Reset clears it. A null or
// unregistered kind gives null.
const NRequiredActivityInfo* NActivityUtility::GetRequiredActivityInfoByType(const NActivityType* type) {
    if (!type) return nullptr;
    auto it = Table().find(type->ID());
    return it != Table().end() ? &it->second : nullptr;
}

const NActivityType* NActivityUtility::GetActivityTypeFromSystemType(std::type_index type) {
    // The table is keyed by kind, so this direction walks it. The match is on the exact class: one
    // derived from a registered class is not found through its base.
    for (const auto& [id, info] : Table())
        if (info.SystemType() == type) return info.ActivityType();
    return nullptr;
}

// Null and unregistered kinds are skipped, so the output may be shorter than the input and must
// not be paired with it by position.
std::vector<std::type_index> NActivityUtility::GetSystemTypesFromActivityTypes(const std::vector<const NActivityType*>& types) {
    std::vector<std::type_index> out;
    for (const NActivityType* t : types)
        if (const NRequiredActivityInfo* info = GetRequiredActivityInfoByType(t)) out.push_back(info->SystemType());
    return out;
}

size_t NActivityUtility::Count() { return Table().size(); }
// Afterwards the lookups return null or empty results until Initialize runs again.
void NActivityUtility::Reset() { Table().clear(); }

// Fills the item id into the shared key pattern, so the same id gives the same key each time.
std::string NPrefsDefinitions::INVENTORY_ITEM(int32_t itemId) { return platform::Format(INVENTORY_ITEM_KEY, itemId); }

}  // namespace Brackenfold::NarrativeEngine
