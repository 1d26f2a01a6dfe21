#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "narrative/activities/NActivityExclusions.h"
#include "narrative/activities/NActivityType.h"
#include "narrative/camera/FocusSettings.h"
#include "platform/engine/Asset.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Guid.h"

namespace platform::dialogue {
class Character;
}

namespace Brackenfold::NarrativeEngine {

class NSceneData;

// The class and kind an activity class reports to the kind table.
class NRequiredActivityInfo {
public:
    NRequiredActivityInfo(std::type_index systemType, const NActivityType* activityType) : _systemType(systemType), _activityType(activityType) {}
    std::type_index SystemType() const { return _systemType; }
    const NActivityType* ActivityType() const { return _activityType; }

private:
    std::type_index _systemType;
    const NActivityType* _activityType;
};

// The drag camera's focus axes (X 1, Y 2, Z 4).
using FocusAxis = Cameras::Drag::FocusAxis;

// A story moment a narrative scene can show. Its id is its scene's id x 1000 + its local id, so the scene of
// any id is id / 1000. Content: {"type": "NBasicActivityData" | "NCharacterActivityData" | "NActorActivityData" |
// "NBackgroundActivityData", "id", "localId", "dataName", "scene": scene path, "exclusions": {rules},
// "activityControllerTemplatePathInResources", "interactable", "showInteractionIcon", "focusSettings": {how the
// drag camera focuses it}, "focusZoomPercent", "focusAxis", "focusResetAxis", and the kind's own fields}.
class NActivityData : public platform::Asset {
public:
    // The activity editor's object template (an authoring path).
    static constexpr std::string_view TemplatePathInResourcesFolder = "NarrativeEngine/ActivityTemplate";

    int32_t id = 0;
    int32_t localId = 0;
    std::string dataName;
    const NActivityType* type = &NActivityType::Basic;
    NSceneData* scene = nullptr;
    Cameras::Drag::FocusSettings focusSettings;
    NNarrativeActivityExclusions exclusions{this};
    std::string activityControllerTemplatePathInResources;
    bool interactable = false;
    bool showInteractionIcon = false;
    float focusZoomPercent = 50;
    FocusAxis focusAxis = FocusAxis::Everything;
    FocusAxis focusResetAxis = FocusAxis::Everything;

    NActivityData(const NActivityData&) = delete;
    NActivityData& operator=(const NActivityData&) = delete;

    int32_t Id() const { return id; }
    int32_t LocalId() const { return localId; }
    const std::string& DataName() const { return dataName; }
    const NActivityType* Type() const { return type; }
    NSceneData* Scene() const { return scene; }
    const Cameras::Drag::FocusSettings& FocusSettings() const { return focusSettings; }
    NNarrativeActivityExclusions& ExclusionDependencies() { return exclusions; }
    const NNarrativeActivityExclusions& ExclusionDependencies() const { return exclusions; }
    bool Interactable() const { return interactable; }
    float FocusZoomPercent() const { return focusZoomPercent; }
    FocusAxis FocusAxisType() const { return focusAxis; }
    FocusAxis FocusResetAxis() const { return focusResetAxis; }
    // "(3005) Campfire".
    std::string FullDataName() const;

    // The object template that carries the activity's controller, loaded at the first read that finds it
    // and kept; null (tried again at the next read) while the path names nothing.
    platform::GameObjectTemplate* ActivityControllerTemplate() const;
    static platform::GameObjectTemplate* TemplateObject();

    // The class and kind of this activity class.
    virtual NRequiredActivityInfo RequiredSubclassInfo() const = 0;

    void Read(const platform::AssetReader& reader) override;

protected:
    NActivityData() = default;

private:
    mutable platform::Ref<platform::GameObjectTemplate> runtimeCachedActivityController;
};

class NBasicActivityData : public NActivityData {
public:
    NBasicActivityData() { type = &NActivityType::Basic; }
    static NRequiredActivityInfo SubclassInfo() { return {typeid(NBasicActivityData), &NActivityType::Basic}; }
    NRequiredActivityInfo RequiredSubclassInfo() const override { return SubclassInfo(); }
};

// A conversation: the flowchart it runs and its dialogue characters, named by their name texts
// ("characters": ["Pip", ...]) and found among the live characters.
class NCharacterActivityData : public NActivityData {
public:
    std::string flowchartId;
    std::vector<std::string> characters;

    NCharacterActivityData() { type = &NActivityType::Character; }
    static NRequiredActivityInfo SubclassInfo() { return {typeid(NCharacterActivityData), &NActivityType::Character}; }
    NRequiredActivityInfo RequiredSubclassInfo() const override { return SubclassInfo(); }

    const std::string& FlowchartId() const { return flowchartId; }
    // The live character of each name (the first in creation order); a name no live character has is left out.
    std::vector<platform::dialogue::Character*> Characters() const;
    bool HasCharacters() const { return !characters.empty(); }
    // Whether the character is the one this activity's list names.
    bool HasCharacter(const platform::dialogue::Character* character) const;
    bool HasAnyCharacter(const std::vector<platform::dialogue::Character*>& list) const;
    bool HasVuvodCharacter(std::string_view name) const;
    bool HasAnyVuvodCharacter(const std::vector<std::string>& names) const;
    // Exactly one character and rules without tutorial members, activity dependencies or item rules.
    bool CanBeBackupCharacter() const;

    void Read(const platform::AssetReader& reader) override;
};

class NActorActivityData : public NActivityData {
public:
    NActorActivityData() { type = &NActivityType::Actor; }
    static NRequiredActivityInfo SubclassInfo() { return {typeid(NActorActivityData), &NActivityType::Actor}; }
    NRequiredActivityInfo RequiredSubclassInfo() const override { return SubclassInfo(); }
};

// One placed point of a background activity: {"instanceId", "name", "localPosition", "rotation", "scale"}.
class NBackgroundPointData {
public:
    std::string instanceId;
    std::string name;
    platform::Vector3 localPosition;
    platform::Quaternion rotation = platform::Quaternion::identity();
    platform::Vector3 scale{1, 1, 1};

    // The point's GUID; an empty id gets a new random GUID at its first read and keeps it.
    platform::Guid InstanceId();
    void SetInstanceId(const platform::Guid& value) { instanceId = value.ToString(); }
    const std::string& Name() const { return name; }

    void Read(const platform::AssetReader& reader);
};

class NBackgroundActivityData : public NActorActivityData {
public:
    std::vector<NBackgroundPointData> pointsData;

    NBackgroundActivityData() { type = &NActivityType::Background; }
    static NRequiredActivityInfo SubclassInfo() { return {typeid(NBackgroundActivityData), &NActivityType::Background}; }
    NRequiredActivityInfo RequiredSubclassInfo() const override { return SubclassInfo(); }

    // The first point of that GUID, or null.
    NBackgroundPointData* GetPointDataByGuid(const platform::Guid& guid);

    void Read(const platform::AssetReader& reader) override;
};

// The table of activity kinds: which class each kind is.
class NActivityUtility {
public:
    static void Initialize();
    // The kind's entry; null for a kind the table lacks (before Initialize, every kind).
    static const NRequiredActivityInfo* GetRequiredActivityInfoByType(const NActivityType* type);
    // The kind of the first entry of that class, in kind order; null when none.
    static const NActivityType* GetActivityTypeFromSystemType(std::type_index type);
    static std::vector<std::type_index> GetSystemTypesFromActivityTypes(const std::vector<const NActivityType*>& types);
    static size_t Count();
    // Empties the table.
    static void Reset();
};

// The stored-preference key of an inventory item: "INVENTORY_ITEM_12".
struct NPrefsDefinitions {
    static constexpr std::string_view INVENTORY_ITEM_KEY = "INVENTORY_ITEM_{0}";
    static std::string INVENTORY_ITEM(int32_t itemId);
};

}  // namespace Brackenfold::NarrativeEngine
