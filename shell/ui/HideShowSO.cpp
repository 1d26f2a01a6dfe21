/*
 * Switches scene objects on and off. Two of the registered methods take the object from the
 * caller, the other two pass on soToHideOnEscape, and both pairs ignore null. Update polls the
 * back key each frame and can only hide, so showing the object again is left to a caller.
 */
#include "shell/ui/HideShowSO.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"

NH_REGISTER_COMPONENT(HideShowSO);
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("HideShowSO", "HideSceneObject", &HideShowSO::HideSceneObject);
    R::RegisterMethod("HideShowSO", "ShowSceneObject", &HideShowSO::ShowSceneObject);
    R::RegisterMethod("HideShowSO", "ShowSO", &HideShowSO::ShowSO);
    R::RegisterMethod("HideShowSO", "HideSo", &HideShowSO::HideSo);
});

void HideShowSO::HideSceneObject(platform::GameObject* object) {
    if (object) object->SetActive(false);
}

void HideShowSO::ShowSceneObject(platform::GameObject* object) {
    if (object) object->SetActive(true);
}

void HideShowSO::ShowSO() { ShowSceneObject(soToHideOnEscape.Get()); }

void HideShowSO::HideSo() { HideSceneObject(soToHideOnEscape.Get()); }

void HideShowSO::Update() {
    // This branch uses the reference directly instead of going through HideSceneObject, so the
    // test for an unset object belongs in the condition.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && gameObject()->activeInHierarchy() && soToHideOnEscape)
        soToHideOnEscape->SetActive(false);
}

void HideShowSO::Deserialize(platform::SceneReader& reader) { reader.ReadRef("soToHideOnEscape", soToHideOnEscape); }
