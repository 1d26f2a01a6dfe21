#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Opacity and touchability of a UI subtree. Groups multiply their alpha and combine their flags down the
// hierarchy, up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v);

    // The combined state of the groups on an object and above it.
    static bool GroupsAllowInteraction(const GameObject* object);
    static bool GroupsAllowRaycast(const GameObject* object);
    static float EffectiveAlpha(const GameObject* object);

    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }
    void Deserialize(SceneReader& reader) override;

private:
    void NotifySelectables();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace platform
