/*
 * Brings a shown activity to life and dresses its actor. GenerateInstance copies a controller
 * template, then lowers the stock of the consumable items the activity depends on; Awake orders
 * the sorting groups by depth and starts the interaction controller. For actors, SetUpRenderers
 * files the child sprites into maps by name, and LoadVisualConfig records a configuration and
 * sends its chunks through those maps to the setters its influence flags select. The setters share
 * the maps and look the target up again by name, so the index must exist before they can have an
 * effect.
 */
#include "narrative/activities/NActivityController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/inventory/InventoryItemData.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/actors/ActorConfigurationHelper.h"
#include "narrative/actors/ActorVisualConfiguration.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/dialogue/Character.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Animator.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Log.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NActivityController);
NH_REGISTER_COMPONENT(NActorActivityController);
NH_REGISTER_COMPONENT(NBackgroundActivityController);

using platform::SpriteRenderer;
using platform::Vector3;
using Chunk = VisualConfigurationChunkData;

namespace {

// A sorting order as the renderers keep it: 16 bits, truncated toward zero.
int SortingOrderOf(float value) {
    // NaN passes through trunc and clamp unchanged, and converting it to int is undefined, so it
    // is answered here first.
    if (std::isnan(value)) return 0;
    // Truncation moves toward zero on both sides: 14.5 becomes 14 and -12.5 becomes -12. The clamp
    // then runs while the value is still a float, so 50000 ends as 32767 before the integer
    // conversion.
    const float truncated = std::trunc(value);
    return static_cast<int>(std::clamp(truncated, static_cast<float>(std::numeric_limits<int16_t>::min()),
                                       static_cast<float>(std::numeric_limits<int16_t>::max())));
}

// Gives null both for a name that is not in the map and for an entry whose reference yields no
// renderer. Callers therefore need a single null test.
SpriteRenderer* Find(const NActorActivityController::RendererMap& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.Get();
}

// LoadVisualConfig uses this to choose a branch, so an entry that no longer yields a renderer
// counts as not indexed.
bool Holds(const NActorActivityController::RendererMap& map, const std::string& name) { return Find(map, name) != nullptr; }

// Sets position and rotation relative to the parent and leaves the scale alone. Setters that also
// take the chunk's scale, such as SetHat and SetItem, write the three values themselves.
void Place(SpriteRenderer& r, const Chunk& chunk) {
    r.transform()->SetLocalPosition(chunk.positionOffSet);
    r.transform()->SetLocalEulerAngles(chunk.rotationOffset);
}

}  // namespace

// ---- activity controller ----

int32_t NActivityController::Id() const { return data ? data->Id() : 0; }

// Sorting comes before the interaction controller's Init, so Init runs with the orders already in
// place. An activity without an interaction controller is only sorted.
void NActivityController::Awake() {
    Sort();
    if (NInteractionControllerBase* interaction = interactionController.Get()) interaction->Init();
}

void NActivityController::Sort() {
    // The tutorial flag wins: such an activity keeps its authored orders even with useAutoSorting
    // on.
    if (isTutorial || !useAutoSorting) return;
    const platform::Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (platform::SortingGroup* group : GetComponentsInChildren<platform::SortingGroup>(false)) {
        if (!group->isActiveAndEnabled()) continue;
        group->SetSortingOrder(0);
        const Vector3 placed = toWorld.MultiplyPoint3x4(group->transform()->localPosition());
        // A smaller z gives a higher order. With fakeOffset 2, a z of 0.5 gives 15, and a z of
        // 3.25 gives -12.5, which is kept as -12. Raising fakeOffset by 1 lifts the whole activity
        // by 10 orders.
        group->SetSortingOrder(SortingOrderOf((fakeOffset - placed.z) * 10.0f));
    }
}

// A failed copy is destroyed before null is returned, so the caller never has to remove a leftover
// object. Stock is touched only once the controller has been found, so a bad template costs the
// player nothing.
NActivityController* NActivityController::GenerateInstance(const platform::GameObjectTemplate* controllerTemplate, platform::Transform* parent) {
    if (!controllerTemplate) return nullptr;
    platform::GameObject* copy = platform::Instantiate(controllerTemplate, parent, false);
    NActivityController* instance = copy ? copy->GetComponent<NActivityController>() : nullptr;
    if (!instance) {
        platform::Log::Error("[NActivityController] The template \"" + controllerTemplate->ResourcePath() +
                             "\" carries no activity controller; its copy is dropped.");
        if (copy) platform::Object::Destroy(copy);
        return nullptr;
    }
    NActivityData* activity = instance->Data();
    NSceneData* scene = activity ? activity->Scene() : nullptr;
    // Without an activity or a scene there is nowhere to record used items, so the copy is
    // returned with no stock taken.
    if (!scene) return instance;
    NSceneRuntimeData& runtime = scene->RuntimeData();
    for (const NActivityConsumableInventoryItem& consumable : activity->ExclusionDependencies().ConsumableItems()) {
        auto* item = consumable.ItemData();
        if (!item) continue;
        // The used list is read again for each consumable. An item recorded earlier in this same
        // loop is thus skipped when the activity lists it twice: a stock of 3 goes to 2, not to 1.
        // The list itself may be absent, hence the test before the search.
        const auto& used = runtime.UsedItems();
        if (used && std::find(used->begin(), used->end(), item->ID()) != used->end()) continue;
        // Taken once per scene between two seed resets, one at a time, even from an empty stock.
        item->SetAmount(item->GetAmount() - 1);
        // This record is what stops the next copy of the activity, or another activity of the same
        // scene, from taking the item again.
        runtime.AddUsedItem(item->ID());
    }
    return instance;
}

void NActivityController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("data", data);
    reader.ReadRef("interactionController", interactionController);
    reader.Read("useAutoSorting", useAutoSorting);
    reader.Read("fakeOffset", fakeOffset);
    reader.Read("isTutorial", isTutorial);
}

// ---- actor controller ----

void NActorActivityController::Awake() {
    // The base step runs first, so sorting and the interaction controller's Init are done before
    // the actor's own state below is set.
    NActivityController::Awake();
    equipedConfigurations.clear();
    // Captured once, at creation, so OriginalScale keeps reporting this value after later scaling.
    originalScale = transform()->localScale();
    // Keeps the animator's state across a disable, so an actor that is hidden and shown again
    // resumes where it was instead of starting over.
    if (characterAnimator) characterAnimator->keepAnimatorStateOnDisable = true;
    for (const auto& extra : extraCharacterAnimators)
        if (extra) extra->keepAnimatorStateOnDisable = true;
    // An animator named in the scene data wins; the one on this same object is only a fallback,
    // and the reference can stay null when there is none.
    if (!transitionAnimator) transitionAnimator = GetComponent<platform::Animator>();
}

// Searches the live characters on each call and keeps no result, so a character that appears later
// is found. When two share a name text, the first in the list wins.
platform::dialogue::Character* NActorActivityController::Character() const {
    if (character.empty()) return nullptr;
    for (platform::dialogue::Character* c : platform::dialogue::Character::CachedCharacters())
        if (c->NameText() == character) return c;
    return nullptr;
}

// Rebuilds the maps from nothing, so it can be called again after children were added or renamed.
// LoadVisualConfig calls it only once, on its first use.
void NActorActivityController::SetUpRenderers() {
    skinRenderers.clear();
    clothRenderers.clear();
    hairRenderers.clear();
    spriteRenderers.clear();
    itemRenderers.clear();
    faceDecoRenderers.clear();
    allChilds.clear();
    // The order of this table is the priority between rules. The match is a case-sensitive search
    // anywhere in the name, so "Skin_Cloth_Arm" goes to the skin map first.
    const std::pair<const char*, RendererMap*> rules[] = {{"Skin", &skinRenderers},   {"Cloth", &clothRenderers}, {"Hair", &hairRenderers},
                                                          {"Sprite_", &spriteRenderers}, {"Item_", &itemRenderers}, {"FaceDeco_", &faceDecoRenderers}};
    for (platform::Transform* child : GetComponentsInChildren<platform::Transform>(true)) {
        allChilds.emplace_back(child);
        SpriteRenderer* renderer = child->GetComponent<SpriteRenderer>();
        if (!renderer) continue;
        const std::string& name = child->gameObject()->Name();
        // A name already indexed by a rule falls through to the next one.
        for (const auto& [part, map] : rules)
            if (name.find(part) != std::string::npos && !map->contains(name)) {
                // Of three children all named "Skin_Cloth_Arm", the first lands in the skin map,
                // the second in the cloth map, and the third in none. The break keeps one child
                // from entering two maps.
                map->emplace(name, renderer);
                break;
            }
    }
    renderersInitialized = true;
}

void NActorActivityController::TriggerAnimation(std::string_view triggerName) {
    if (characterAnimator) characterAnimator->SetTrigger(triggerName);
    for (const auto& extra : extraCharacterAnimators)
        if (extra) extra->SetTrigger(triggerName);
}

void NActorActivityController::DoFadeAnimation(std::string_view stateName, std::string_view /*eventName*/) {
    // With a character animator the object's active state is left alone and the state itself must
    // do the showing or hiding. Without one, "Move_In" activates the object and any other state
    // name deactivates it.
    if (characterAnimator) characterAnimator->Play(stateName);
    else gameObject()->SetActive(stateName == "Move_In");
    for (const auto& extra : extraCharacterAnimators)
        if (extra) extra->Play(stateName);
}

// Remembers the configuration under these four layers only. One that influences Skin and Hair is
// stored under both, replacing what each held and leaving Cloth as it was; one that influences
// only Item leaves no entry.
void NActorActivityController::EquipConfiguration(Configuration* config) {
    if (!config) return;
    for (BodyConfigMask layer : {BodyConfigMask::Skin, BodyConfigMask::Cloth, BodyConfigMask::Hair, BodyConfigMask::HairColor})
        if (HasFlag(config->influence, layer)) equipedConfigurations[layer] = config;
}

// The lookup is by exact key, so ask for one layer at a time: a mask combining two layers does not
// match the single-layer keys that EquipConfiguration writes. A layer never equipped gives null.
NActorActivityController::Configuration* NActorActivityController::GetEquipedConfigByLayer(BodyConfigMask layer) const {
    auto it = equipedConfigurations.find(layer);
    return it == equipedConfigurations.end() ? nullptr : it->second.Get();
}

// Goes from the character name to the live character, to that actor's configuration index, to the
// named entry. A miss at any step leaves the current look unchanged and logs nothing here.
void NActorActivityController::LoadConfigurationByName(std::string_view configName) {
    platform::dialogue::Character* speaker = Character();
    if (!speaker) return;
    Scriptable::ActorVisualConfiguration* index = Utils::ActorConfigurationHelper::GetConfigurationForActor(speaker);
    if (!index) return;
    if (Configuration* config = index->GetDataByName(configName)) LoadVisualConfig(config);
}

// Follows the same path as LoadConfigurationByName but only returns the entry. The result is null
// when the character is not live or has no configuration index.
NActorActivityController::Configuration* NActorActivityController::GetConfigById(int32_t configId) const {
    platform::dialogue::Character* speaker = Character();
    Scriptable::ActorVisualConfiguration* index = speaker ? Utils::ActorConfigurationHelper::GetConfigurationForActor(speaker) : nullptr;
    return index ? index->GetDataById(configId) : nullptr;
}

void NActorActivityController::LoadVisualConfig(Configuration* config) {
    // The index is built before the null test, so even a call with a null configuration prepares
    // the renderer maps.
    if (!renderersInitialized) SetUpRenderers();
    if (!config) return;
    // Recorded before the chunks are applied, so the layers count as equipped even if no chunk
    // target exists on this actor.
    EquipConfiguration(config);
    const BodyConfigMask f = config->influence;
    auto has = [f](BodyConfigMask bit) { return HasFlag(f, bit); };
    for (const Chunk& chunk : config->configurationChunks) {
        const std::string& target = chunk.targetSceneObjectName;
        // This asks for equality, not for a flag: a configuration that influences Sprite together
        // with anything else skips this branch and goes through the part-by-part tests below.
        if (f == BodyConfigMask::Sprite && Holds(spriteRenderers, target)) {
            SetRenderer(chunk, spriteRenderers);
            AddExtraObjects(chunk);
            continue;
        }
        // The hair, skin and item tests are independent because children with the same name can be
        // filed in different maps. Within a part the flags add up: Hair with HairColor sets the
        // whole renderer, then its colour again, this time even without a sprite.
        if (Holds(hairRenderers, target)) {
            if (has(BodyConfigMask::Hair)) SetRenderer(chunk, hairRenderers);
            if (has(BodyConfigMask::HairWithoutColor)) SetHairRenderer(chunk);
            if (has(BodyConfigMask::HairColor)) SetHairColorRenderer(chunk);
        }
        if (Holds(skinRenderers, target)) {
            if (has(BodyConfigMask::Skin)) SetSkinRenderer(chunk);
            if (has(BodyConfigMask::SkinMovable)) SetRendererSkinOffset(chunk);
            if (has(BodyConfigMask::SkinSprite)) SetSkinSprite(chunk);
        }
        if (Holds(itemRenderers, target) && has(BodyConfigMask::Item)) SetItem(chunk);
        // Face decoration takes precedence over cloth: a target found in both maps is handled as
        // decoration only.
        if (Holds(faceDecoRenderers, target)) {
            if (has(BodyConfigMask::FaceDeco)) SetFaceDecoration(chunk);
            if (has(BodyConfigMask::FaceDecoColor)) SetFaceDecoColor(chunk);
        } else if (Holds(clothRenderers, target)) {
            // With Cloth set, ClothHat is tested before Naked, and either one replaces the general
            // SetRenderer. Without Cloth, LayeredCloth applies the full layered update, and only
            // when it is absent too do the position, sprite and sorting flags act one by one.
            if (has(BodyConfigMask::Cloth)) {
                if (has(BodyConfigMask::ClothHat)) SetHat(chunk);
                else if (has(BodyConfigMask::Naked)) ClothNaked(chunk);
                else {
                    SetRenderer(chunk, clothRenderers);
                    if (has(BodyConfigMask::LayeredCloth)) SetLayeredCloth(chunk);
                }
            } else if (has(BodyConfigMask::LayeredCloth)) {
                SetLayeredCloth(chunk);
            } else {
                if (has(BodyConfigMask::ClothLayeredPositionOnly)) SetLayeredClothPosition(chunk);
                if (has(BodyConfigMask::ClothLayeredSpriteOnly)) SetLayeredClothSprite(chunk);
                if (has(BodyConfigMask::ClothLayeredSortingOnly)) SetLayeredClothSorting(chunk);
            }
        }
        // Reached whichever flags matched, even if no setter ran, so extras depend only on the
        // target being indexed in some map.
        AddExtraObjects(chunk);
    }
}

SpriteRenderer* NActorActivityController::GetParentSpriteRenderer(std::string_view name) const {
    const std::string key(name);
    for (const RendererMap* map : {&skinRenderers, &clothRenderers, &hairRenderers, &spriteRenderers, &itemRenderers, &faceDecoRenderers})
        if (SpriteRenderer* r = Find(*map, key)) return r;
    return nullptr;
}

// Each call creates new objects and reuses none, so extras from successive configurations add up
// until CleanRenderersChilds is called.
void NActorActivityController::AddExtraObjects(const Chunk& chunk) {
    SpriteRenderer* parent = GetParentSpriteRenderer(chunk.targetSceneObjectName);
    if (!parent) return;
    for (const VisualConfigurationExtraObject& extra : chunk.extraObjects) {
        // CleanRenderersChilds finds these objects by the "Extra_" in this name, so the two must
        // change together. No rule in SetUpRenderers matches the name, so extras are never indexed
        // as body parts.
        platform::GameObject* object = platform::GameObject::Create("Extra_NewRenderer");
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // Parenting comes before placement so that the local scale set below is relative to the
        // target's renderer.
        object->transform()->SetParent(parent->transform());
        object->transform()->SetPosition(extra.positionOffSet);
        object->transform()->SetEulerAngles(extra.rotationOffset);
        object->transform()->SetLocalScale(extra.localScale);
        renderer->SetSprite(extra.sprite.Get());
        renderer->SetSortingOrder(extra.sortingOrder);
        renderer->SetColor(extra.color.GetColor());
    }
}

void NActorActivityController::CleanRenderersChilds() {
    for (const RendererMap* map : {&skinRenderers, &clothRenderers, &hairRenderers, &spriteRenderers, &itemRenderers, &faceDecoRenderers})
        for (const auto& [name, renderer] : *map) {
            if (!renderer) continue;
            // The match is by name alone, so an authored child whose name contains "Extra_" is
            // removed as well.
            for (platform::Transform* child : renderer->transform()->Children())
                if (child->gameObject()->Name().find("Extra_") != std::string::npos) platform::Object::Destroy(child->gameObject());
        }
}

// ---- setters ----

void NActorActivityController::SetRenderer(const Chunk& chunk, const RendererMap& map) {
    SpriteRenderer* r = Find(map, chunk.targetSceneObjectName);
    if (!r) return;
    r->SetSprite(nullptr);
    r->gameObject()->SetActive(chunk.enabled);
    r->SetSprite(chunk.sprite.Get());
    r->SetSortingOrder(chunk.sortingOrder);
    // A chunk without a sprite leaves the previous tint in place; sorting order and placement are
    // updated either way.
    if (r->sprite()) r->SetColor(chunk.color.GetColor());
    Place(*r, chunk);
}

// The counterpart of SetHairColorRenderer: sprite, visibility and placement change while colour
// and sorting order stay. A new hairstyle thus keeps the colour already chosen.
void NActorActivityController::SetHairRenderer(const Chunk& chunk) {
    SpriteRenderer* r = Find(hairRenderers, chunk.targetSceneObjectName);
    if (!r) return;
    r->SetSprite(nullptr);
    r->gameObject()->SetActive(chunk.enabled);
    r->SetSprite(chunk.sprite.Get());
    Place(*r, chunk);
}

void NActorActivityController::SetHairColorRenderer(const Chunk& chunk) {
    if (SpriteRenderer* r = Find(hairRenderers, chunk.targetSceneObjectName)) r->SetColor(chunk.color.GetColor());
}

// Changes only visibility and tint. The skin's sprite and placement belong to SetSkinSprite and
// SetRendererSkinOffset, each behind its own flag.
void NActorActivityController::SetSkinRenderer(const Chunk& chunk) {
    SpriteRenderer* r = Find(skinRenderers, chunk.targetSceneObjectName);
    if (!r) return;
    r->gameObject()->SetActive(chunk.enabled);
    r->SetColor(chunk.color.GetColor());
}

void NActorActivityController::SetRendererSkinOffset(const Chunk& chunk) {
    if (SpriteRenderer* r = Find(skinRenderers, chunk.targetSceneObjectName)) Place(*r, chunk);
}

void NActorActivityController::SetSkinSprite(const Chunk& chunk) {
    if (SpriteRenderer* r = Find(skinRenderers, chunk.targetSceneObjectName)) r->SetSprite(chunk.sprite.Get());
}

void NActorActivityController::SetLayeredCloth(const Chunk& chunk) {
    SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName);
    // A chunk without a sprite changes nothing at all, not even visibility, unlike SetRenderer,
    // which would clear the picture.
    if (!r || !chunk.sprite) return;
    r->gameObject()->SetActive(chunk.enabled);
    r->SetSprite(chunk.sprite.Get());
    r->SetSortingOrder(chunk.sortingOrder);
    r->SetColor(chunk.color.GetColor());
    Place(*r, chunk);
}

void NActorActivityController::SetHat(const Chunk& chunk) {
    SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName);
    // The target must also carry "_hat_" in its name; other cloth pieces in a hat configuration
    // are left untouched.
    if (!r || chunk.targetSceneObjectName.find("_hat_") == std::string::npos) return;
    r->gameObject()->SetActive(chunk.enabled);
    r->SetSprite(chunk.sprite.Get());
    r->SetSortingOrder(chunk.sortingOrder);
    r->transform()->SetLocalPosition(chunk.positionOffSet);
    r->transform()->SetLocalScale(chunk.localScale);
    r->transform()->SetLocalEulerAngles(chunk.rotationOffset);
}

// Ignores the chunk's enabled flag and colour. An item is emptied by a chunk without a sprite, not
// by deactivating its object.
void NActorActivityController::SetItem(const Chunk& chunk) {
    SpriteRenderer* r = Find(itemRenderers, chunk.targetSceneObjectName);
    if (!r) return;
    r->SetSprite(chunk.sprite.Get());
    r->SetSortingOrder(chunk.sortingOrder);
    r->transform()->SetLocalPosition(chunk.positionOffSet);
    r->transform()->SetLocalScale(chunk.localScale);
    r->transform()->SetLocalEulerAngles(chunk.rotationOffset);
}

// The tint is left to SetFaceDecoColor, so a decoration can be swapped without losing its colour,
// or recoloured without being swapped.
void NActorActivityController::SetFaceDecoration(const Chunk& chunk) {
    SpriteRenderer* r = Find(faceDecoRenderers, chunk.targetSceneObjectName);
    if (!r) return;
    r->SetSprite(chunk.sprite.Get());
    r->SetSortingOrder(chunk.sortingOrder);
    Place(*r, chunk);
}

void NActorActivityController::SetFaceDecoColor(const Chunk& chunk) {
    if (SpriteRenderer* r = Find(faceDecoRenderers, chunk.targetSceneObjectName)) r->SetColor(chunk.color.GetColor());
}

// This and the next two setters each apply one part of SetLayeredCloth and share its rule that a
// chunk without a sprite does nothing, even where the sprite itself is not used.
void NActorActivityController::SetLayeredClothPosition(const Chunk& chunk) {
    SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName);
    if (r && chunk.sprite) Place(*r, chunk);
}

void NActorActivityController::SetLayeredClothSprite(const Chunk& chunk) {
    SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName);
    if (r && chunk.sprite) r->SetSprite(chunk.sprite.Get());
}

void NActorActivityController::SetLayeredClothSorting(const Chunk& chunk) {
    SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName);
    if (r && chunk.sprite) r->SetSortingOrder(chunk.sortingOrder);
}

// Only the sprite is removed. The object stays active with its order, colour and placement, so a
// later cloth configuration can fill the same renderer.
void NActorActivityController::ClothNaked(const Chunk& chunk) {
    if (SpriteRenderer* r = Find(clothRenderers, chunk.targetSceneObjectName)) r->SetSprite(nullptr);
}

void NActorActivityController::Deserialize(platform::SceneReader& reader) {
    NActivityController::Deserialize(reader);
    reader.ReadRef("transitionAnimator", transitionAnimator);
    reader.ReadRef("characterAnimator", characterAnimator);
    reader.ReadRefs("extraCharacterAnimators", extraCharacterAnimators);
    // The current colour goes in as the starting value and is written back only when the read
    // succeeds. An absent entry therefore leaves the default exact, with no round trip through the
    // other colour type.
    platform::Color color = characterNarrativeColor.ToColor();
    if (reader.Read("characterNarrativeColor", color)) characterNarrativeColor = platform::Color32::From(color);
    reader.Read("character", character);
}

// Null when the activity is of another kind or none is set, so callers must test the result.
NBackgroundActivityData* NBackgroundActivityController::BackgroundData() const { return dynamic_cast<NBackgroundActivityData*>(data); }

}  // namespace Brackenfold::NarrativeEngine
