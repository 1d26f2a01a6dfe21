#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/util/Enumeration.h"
#include "narrative/activities/NActivityInventoryItem.h"
#include "narrative/activities/NActivitySMVariable.h"
#include "narrative/scenes/NSceneRuntimeData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/GameObjectTemplate.h"
#include "shell/view/CameraSettings.h"

namespace Brackenfold::NarrativeEngine {

class NActivityData;

// The kind of a scene; only Basic exists.
class NSceneType : public ZQV_Framework::EnumerationOf<NSceneType> {
public:
    static constexpr std::string_view FullTypeName = "Brackenfold.NarrativeEngine.NSceneType";
    using EnumerationOf::EnumerationOf;
    static const NSceneType Basic;
    static std::vector<const NSceneType*> DeclaredMembers() { return {&Basic}; }
};
inline const NSceneType NSceneType::Basic{0, "Basic"};

// The region a scene belongs to (the content's numbering; no named values).
enum class RegionType : int32_t {};

// When a scene may be entered: {"vipCharacters": [names], "requiredItems": [..], "requiredSMVariables": [..],
// "optionalSMVariables": [..], "locked": false}. The VIP characters, named by their name texts, must appear
// in every selection of the scene.
class NSceneExclusions {
public:
    std::vector<std::string> vipCharacters;
    std::vector<NActivityInventoryItem> requiredItems;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    bool locked = false;

    const std::vector<std::string>& VipCharacters() const { return vipCharacters; }
    const std::vector<NActivityInventoryItem>& RequiredItems() const { return requiredItems; }
    const std::vector<NActivitySMVariable>& RequiredSmVariables() const { return requiredSMVariables; }
    const std::vector<NActivitySMVariable>& OptionalSMVariables() const { return optionalSMVariables; }

    // Not locked, every required item unlocked, every required condition holding, and one optional
    // condition holding when there are any.
    bool IsUnlocked() const;
    bool IsUnlockedByOptionalVariables() const;

    void Read(const platform::AssetReader& reader);
};

// A place of the narrative engine and its activities: {"type": "NBasicSceneData", "id", "dataName",
// "runtimeData": {"guid": save variable GUID}, "blocksBetweenSeedRegeneration", "ownerRegion", "randomizable",
// "exclusions": {..}, "sceneObjects": [template paths], "sceneController": template path,
// "sceneRootObjects": [template paths], "activities": [activity paths], "cameraSettings": {the drag camera's
// set-up after a load}. Activity ids of scene n are
// n x 1000 + their local id.
class NSceneData : public platform::Asset {
public:
    static constexpr std::string_view RootFolderFormat = "Prefabs/ActivityScenes/Scene ({0})";
    static constexpr std::string_view ActivitiesFolderName = "Activities";
    static constexpr std::string_view ScenesAuthoringFolder = "Assets/Scenes/ActivityScenes";

    int32_t id = 0;
    std::string dataName;
    NSceneRuntimeData runtimeData;
    const NSceneType* type = &NSceneType::Basic;
    int32_t blocksBetweenSeedRegeneration = 0;
    RegionType ownerRegion{};
    bool randomizable = false;
    NSceneExclusions exclusions;
    std::vector<platform::GameObjectTemplate*> sceneObjects;
    platform::GameObjectTemplate* sceneController = nullptr;
    std::vector<platform::GameObjectTemplate*> sceneRootObjects;
    std::vector<NActivityData*> activities;
    ::CameraSettings cameraSettings;

    NSceneData() { runtimeData.sceneData = this; }
    NSceneData(const NSceneData&) = delete;
    NSceneData& operator=(const NSceneData&) = delete;

    int32_t Id() const { return id; }
    // The id with at least three digits: 7 is "007", 1234 is "1234".
    std::string IdString() const;
    const std::string& DataName() const { return dataName; }
    NSceneRuntimeData& RuntimeData() { return runtimeData; }
    const NSceneType* Type() const { return type; }
    int32_t BlocksBetweenSeedRegeneration() const { return blocksBetweenSeedRegeneration; }
    RegionType OwnerRegion() const { return ownerRegion; }
    bool Randomizable() const { return randomizable; }
    const NSceneExclusions& Exclusions() const { return exclusions; }
    platform::GameObjectTemplate* SceneController() const { return sceneController; }
    const std::vector<platform::GameObjectTemplate*>& SceneObjects() const { return sceneObjects; }
    const std::vector<platform::GameObjectTemplate*>& SceneRootObjects() const { return sceneRootObjects; }
    const std::vector<NActivityData*>& Activities() const { return activities; }
    int32_t ActivityCount() const { return static_cast<int32_t>(activities.size()); }
    const ::CameraSettings& CameraSettings() const { return cameraSettings; }

    // Authoring paths: "Prefabs/ActivityScenes/Scene (007)", its "/Activities" and "/Objects" folders, and
    // the same under "Assets/Resources/".
    std::string RootFolderPathInResources() const;
    std::string ActivitiesFolderPathInResources() const;
    std::string ObjectsFolderPathInResources() const;
    std::string RootFolderFullPath() const;
    std::string ActivitiesFolderFullPath() const;
    std::string ObjectsFolderFullPath() const;

    // The activities whose class is exactly `type`, in authored order.
    std::vector<NActivityData*> FindActivitiesOfSystemType(std::type_index type) const;
    template <typename T>
    std::vector<T*> FindActivitiesOfSystemType() const {
        std::vector<T*> out;
        for (NActivityData* a : FindActivitiesOfSystemType(typeid(T))) out.push_back(static_cast<T*>(a));
        return out;
    }

    // The leading number of a scene name "12_Garden" (12); -1 without a leading number and underscore; 0,
    // logged, when the number does not fit 32 bits.
    static int32_t GetIdFromSceneName(std::string_view sceneName);

    void Read(const platform::AssetReader& reader) override;
};

class NBasicSceneData : public NSceneData {};

// The names of the regions scenes belong to: {"type": "NRegionDatabase", "regionNames": [..]} at
// "RegionDatabase/RegionDatabase".
class NRegionDatabase : public platform::Asset {
public:
    static constexpr std::string_view ResourcePath = "RegionDatabase/RegionDatabase";
    static std::string FullPath() { return "Assets/Resources/" + std::string(ResourcePath) + ".asset"; }

    std::vector<std::string> regionNames;

    // The asset, or null when it is missing (logged).
    static NRegionDatabase* Instance();
    static bool Exist();

    void Read(const platform::AssetReader& reader) override;
};

// Item definitions of the narrative's own authoring (nothing reads them while the game runs).
enum class eInventoryType : int32_t { System = 0 };

class NBaseItem : public platform::Asset {
public:
    int32_t itemId = 0;
    eInventoryType inventoryType = eInventoryType::System;
    void Read(const platform::AssetReader& reader) override;
};

class NInventoryItem : public NBaseItem {
public:
    bool consumable = true;
    bool sellable = true;
    float topLimit = 1;
    bool reStockable = true;
    int32_t baseCost = 1;

    // A top limit that truncates to 1 (1.0 up to below 2).
    bool isUnique() const { return topLimit >= 1 && topLimit < 2; }
    void Read(const platform::AssetReader& reader) override;
};

class NEconomyModifer : public platform::Asset {
public:
    bool priceAdditive = false;
    int32_t sellPriceAdditive = 0;
    int32_t buyPriceAdditive = 0;
    int32_t itemId = 0;
    float priceMultiply = 0;
    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::NarrativeEngine
