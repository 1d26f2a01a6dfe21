/*
 * Decides whether a scene is unlocked, builds its authoring paths and fills the scene, region and
 * item assets from their authored fields. A Read copies named fields from the AssetReader into the
 * object and hands the nested records of a scene to their own Read. The unlock check stores no
 * result: it asks the items and conditions again on each call, so its answer can change during
 * play. The region database is the one asset kept here, in a static reference filled by the first
 * load that succeeds.
 */
#include "narrative/scenes/NSceneData.h"

#include <algorithm>
#include <typeinfo>

#include "core/inventory/InventoryItemData.h"
#include "narrative/activities/NActivityData.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Regex.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_ASSET(NSceneData);
NH_REGISTER_ASSET(NBasicSceneData);
NH_REGISTER_ASSET(NRegionDatabase);
NH_REGISTER_ASSET(NBaseItem);
NH_REGISTER_ASSET(NInventoryItem);
NH_REGISTER_ASSET(NEconomyModifer);

// ---- unlock rules ----

bool NSceneExclusions::IsUnlocked() const {
    // The lock overrides everything else: a locked scene stays closed even when its items and
    // conditions are all met.
    if (locked) return false;
    for (const NActivityInventoryItem& required : requiredItems) {
        VuvodFramework::Inventory::InventoryItemData* item = required.ItemData();
        // A required item whose data cannot be found counts as not unlocked, so it keeps the scene
        // closed.
        if (!item || !item->IsUnlocked()) return false;
    }
    for (const NActivitySMVariable& condition : requiredSMVariables)
        if (!condition.Validate()) return false;
    return IsUnlockedByOptionalVariables();
}

bool NSceneExclusions::IsUnlockedByOptionalVariables() const {
    // any_of gives false for an empty list, so without this line a scene with no optional
    // conditions could never open.
    if (optionalSMVariables.empty()) return true;
    return std::any_of(optionalSMVariables.begin(), optionalSMVariables.end(), [](const NActivitySMVariable& v) { return v.Validate(); });
}

void NSceneExclusions::Read(const platform::AssetReader& reader) {
    reader.Read("vipCharacters", vipCharacters);
    reader.ReadRecords("requiredItems", requiredItems);
    reader.ReadRecords("requiredSMVariables", requiredSMVariables);
    reader.ReadRecords("optionalSMVariables", optionalSMVariables);
    reader.Read("locked", locked);
}

// ---- the scene ----

std::string NSceneData::IdString() const { return platform::Format("{0:D3}", id); }

// The other five path methods build on this one, directly or through another, so a change here
// moves them all. RootFolderFormat in the header spells the same pattern separately and must be
// kept in step.
std::string NSceneData::RootFolderPathInResources() const { return "Prefabs/ActivityScenes/Scene (" + IdString() + ")"; }
std::string NSceneData::ActivitiesFolderPathInResources() const { return RootFolderPathInResources() + "/" + std::string(ActivitiesFolderName); }
std::string NSceneData::ObjectsFolderPathInResources() const { return RootFolderPathInResources() + "/Objects"; }
std::string NSceneData::RootFolderFullPath() const { return "Assets/Resources/" + RootFolderPathInResources(); }
std::string NSceneData::ActivitiesFolderFullPath() const { return "Assets/Resources/" + ActivitiesFolderPathInResources(); }
std::string NSceneData::ObjectsFolderFullPath() const { return "Assets/Resources/" + ObjectsFolderPathInResources(); }

std::vector<NActivityData*> NSceneData::FindActivitiesOfSystemType(std::type_index type) const {
    std::vector<NActivityData*> out;
    // typeid of the dereferenced pointer gives the object's dynamic class, so an instance of a
    // subclass of `type` is left out. The exact match is also what lets the template overload
    // static_cast each result to T.
    for (NActivityData* a : activities)
        if (a && std::type_index(typeid(*a)) == type) out.push_back(a);
    return out;
}

int32_t NSceneData::GetIdFromSceneName(std::string_view sceneName) {
    static const platform::Regex leadingNumber("\\A(\\d+)_");
    // The digits must open the name and the underscore must follow them directly: "12_Garden"
    // gives 12, while "Garden_12" and "12Garden" give -1.
    const platform::Regex::Match match = leadingNumber.FirstMatch(sceneName);
    if (!match.Success) return -1;
    // The pattern sets no limit on the digits, so "99999999999_Garden" matches but does not fit an
    // int32_t and falls through to the error and 0.
    if (auto id = platform::TryParseInt(match.Groups[1].Value)) return *id;
    platform::Log::Error("[NSceneData] Cannot parse the id of this scene, check naming.");
    return 0;
}

void NSceneData::Read(const platform::AssetReader& reader) {
    reader.Read("id", id);
    reader.Read("dataName", dataName);
    // The record is read into the existing member. Assigning a new object instead would lose the
    // sceneData back pointer that the constructor set.
    reader.ReadRecord("runtimeData", [this](const platform::AssetReader& r) { runtimeData.Read(r); });
    reader.Read("blocksBetweenSeedRegeneration", blocksBetweenSeedRegeneration);
    reader.Read("ownerRegion", ownerRegion);
    reader.Read("randomizable", randomizable);
    reader.ReadRecord("exclusions", [this](const platform::AssetReader& r) { exclusions.Read(r); });
    reader.ReadAssets("sceneObjects", sceneObjects);
    reader.ReadAsset("sceneController", sceneController);
    reader.ReadAssets("sceneRootObjects", sceneRootObjects);
    reader.ReadAssets("activities", activities);
    reader.ReadRecord("cameraSettings", [this](const platform::AssetReader& r) { cameraSettings.Read(r); });
}

// ---- regions and items ----

NRegionDatabase* NRegionDatabase::Instance() {
    static platform::Ref<NRegionDatabase> cached;
    // A failed load leaves the reference empty, so the next call tries again and logs again.
    if (!cached) {
        cached = platform::Resources::Load<NRegionDatabase>(ResourcePath);
        if (!cached) platform::Log::Error("[NRegionDatabase] " + platform::Format("{0} doesn't exist in {1}", "RegionDatabase", FullPath()));
    }
    return cached.Get();
}

// Loads the asset on its own, without filling the reference Instance keeps and without logging
// when it is missing.
bool NRegionDatabase::Exist() { return platform::Resources::Load<NRegionDatabase>(ResourcePath) != nullptr; }

void NRegionDatabase::Read(const platform::AssetReader& reader) { reader.Read("regionNames", regionNames); }

void NBaseItem::Read(const platform::AssetReader& reader) {
    reader.Read("itemId", itemId);
    reader.Read("inventoryType", inventoryType);
}

void NInventoryItem::Read(const platform::AssetReader& reader) {
    // Without the base call itemId and inventoryType would keep their defaults, 0 and System.
    NBaseItem::Read(reader);
    reader.Read("consumable", consumable);
    reader.Read("sellable", sellable);
    reader.Read("topLimit", topLimit);
    reader.Read("reStockable", reStockable);
    reader.Read("baseCost", baseCost);
}

void NEconomyModifer::Read(const platform::AssetReader& reader) {
    reader.Read("priceAdditive", priceAdditive);
    reader.Read("sellPriceAdditive", sellPriceAdditive);
    reader.Read("buyPriceAdditive", buyPriceAdditive);
    reader.Read("itemId", itemId);
    reader.Read("priceMultiply", priceMultiply);
}

}  // namespace Brackenfold::NarrativeEngine
