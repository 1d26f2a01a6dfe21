#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/actors/BodyConfigMask.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Vector.h"

namespace platform {
class Animator;
class GameObjectTemplate;
class SpriteRenderer;
class Transform;
}  // namespace platform
namespace platform::dialogue {
class Character;
}

namespace Brackenfold::NarrativeEngine {

class NActivityData;
class NBackgroundActivityData;
class NInteractionControllerBase;
struct VisualConfigurationChunkData;
namespace Data {
class CharacterVisualConfigurationData;
}

// The live copy of one shown activity: it sorts the activity's layered sprites by depth when it is created and
// binds its interaction controller to the activity's flowchart. Scene data: {"data": activity path,
// "interactionController": path, "useAutoSorting": true, "fakeOffset": 0, "isTutorial": false}.
class NActivityController : public platform::Behaviour {
public:
    NActivityData* data = nullptr;
    platform::Ref<NInteractionControllerBase> interactionController;
    bool useAutoSorting = true;
    float fakeOffset = 0;
    // Tutorial activities keep their authored sorting.
    bool isTutorial = false;

    int32_t Id() const;
    NActivityData* Data() const { return data; }
    NInteractionControllerBase* InteractionController() const { return interactionController.Get(); }

    // Each active sorting group on this object and below gets the order (fakeOffset - z) x 10, z being its
    // local position taken through this object's local-to-world matrix, truncated and kept to 16 bits.
    void Sort();
    void SetAutoSorting(bool value) { useAutoSorting = value; }

    // A copy of the template's controller under `parent`, keeping the template's local placement. Each
    // consumable item of its activity that the activity's scene has not yet used since the last seed reset is
    // lowered by one (whatever the entry's quantity) and recorded as used. Null (logged) when the template is
    // missing or carries no NActivityController.
    static NActivityController* GenerateInstance(const platform::GameObjectTemplate* controllerTemplate, platform::Transform* parent);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The activity controller of an actor: indexes its child sprites by body part, dresses it from visual
// configurations, adds extra sprites and plays its enter and exit states. Scene data adds
// {"transitionAnimator", "characterAnimator", "extraCharacterAnimators": [paths], "characterNarrativeColor",
// "character": the dialogue character's name text}.
class NActorActivityController : public NActivityController {
public:
    using RendererMap = std::map<std::string, platform::Ref<platform::SpriteRenderer>>;
    using Configuration = Data::CharacterVisualConfigurationData;

    platform::Ref<platform::Animator> transitionAnimator;
    platform::Ref<platform::Animator> characterAnimator;
    std::vector<platform::Ref<platform::Animator>> extraCharacterAnimators;
    // The say dialog paints the speaker's name plate with it while this actor speaks.
    platform::Color32 characterNarrativeColor{255, 127, 78, 255};
    std::string character;
    RendererMap skinRenderers, clothRenderers, hairRenderers, spriteRenderers, itemRenderers, faceDecoRenderers;
    std::map<BodyConfigMask, platform::Ref<Configuration>> equipedConfigurations;
    bool renderersInitialized = false;
    std::vector<platform::Ref<platform::Transform>> allChilds;

    platform::Vector3 OriginalScale() const { return originalScale; }
    // The live dialogue character of `character`, or null.
    platform::dialogue::Character* Character() const;

    // Indexes every child sprite (inactive ones too) by its name: "Skin", "Cloth", "Hair", "Sprite_", "Item_",
    // "FaceDeco_", the first rule whose map lacks the name taking it.
    virtual void SetUpRenderers();
    virtual void TriggerAnimation(std::string_view triggerName);
    // Plays the state on the character animator; without one the actor shows for "Move_In" and hides otherwise.
    // The extra animators play it too.
    void DoFadeAnimation(std::string_view stateName, std::string_view eventName);

    virtual void LoadConfigurationByName(std::string_view configName);
    Configuration* GetConfigById(int32_t configId) const;
    virtual void LoadVisualConfig(Configuration* config);
    virtual void EquipConfiguration(Configuration* config);
    virtual Configuration* GetEquipedConfigByLayer(BodyConfigMask layer) const;
    // The renderer of that child name in the skin, cloth, hair, sprite, item and face-decoration maps, in order.
    platform::SpriteRenderer* GetParentSpriteRenderer(std::string_view name) const;
    // New "Extra_NewRenderer" sprites under the chunk target's renderer.
    void AddExtraObjects(const VisualConfigurationChunkData& chunk);
    // Destroys the "Extra_" children of every indexed renderer.
    void CleanRenderersChilds();

    // ---- the per-chunk setters ----
    void SetRenderer(const VisualConfigurationChunkData& chunk, const RendererMap& map);
    void SetHairRenderer(const VisualConfigurationChunkData& chunk);
    void SetHairColorRenderer(const VisualConfigurationChunkData& chunk);
    void SetSkinRenderer(const VisualConfigurationChunkData& chunk);
    void SetRendererSkinOffset(const VisualConfigurationChunkData& chunk);
    void SetSkinSprite(const VisualConfigurationChunkData& chunk);
    virtual void SetLayeredCloth(const VisualConfigurationChunkData& chunk);
    virtual void SetHat(const VisualConfigurationChunkData& chunk);
    virtual void SetItem(const VisualConfigurationChunkData& chunk);
    virtual void SetFaceDecoration(const VisualConfigurationChunkData& chunk);
    virtual void SetFaceDecoColor(const VisualConfigurationChunkData& chunk);
    virtual void SetLayeredClothPosition(const VisualConfigurationChunkData& chunk);
    virtual void SetLayeredClothSorting(const VisualConfigurationChunkData& chunk);
    virtual void SetLayeredClothSprite(const VisualConfigurationChunkData& chunk);
    virtual void ClothNaked(const VisualConfigurationChunkData& chunk);

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Vector3 originalScale{1, 1, 1};
};

// The actor controller of a background activity.
class NBackgroundActivityController : public NActorActivityController {
public:
    NBackgroundActivityController() {
        characterNarrativeColor = platform::Color32(255, 127, 78, 255);
        useAutoSorting = true;
    }
    NBackgroundActivityData* BackgroundData() const;
};

}  // namespace Brackenfold::NarrativeEngine
