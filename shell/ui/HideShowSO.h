#pragma once
#include "platform/engine/Component.h"

// Shows and hides scene objects from button bindings, and hides one object on the back key while its
// own object is active (without taking the key from the other back-key handlers).
class HideShowSO : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> soToHideOnEscape;

    void HideSceneObject(platform::GameObject* object);
    void ShowSceneObject(platform::GameObject* object);
    void ShowSO();
    void HideSo();

    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;
};
