/*
 * Holds one pending action between Show and the player's answer; the panel's buttons reach Accept
 * and Cancel by their registered names.
 */
#include "services/consent/OutOfAppPopup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"

void OutOfAppPopup::Show(std::function<void()> onAccept) {
    // Replaces an earlier action, which Cancel leaves stored.
    callback = std::move(onAccept);
    transform()->SetAsLastSibling();
    if (panel) panel->SetActive(true);
}

void OutOfAppPopup::Accept() {
    // Runs while the panel is still active; an empty action just closes the panel.
    if (callback) callback();
    if (panel) panel->SetActive(false);
}

void OutOfAppPopup::Cancel() {
    if (panel) panel->SetActive(false);
}

void OutOfAppPopup::Deserialize(platform::SceneReader& reader) { reader.ReadRef("panel", panel); }

NH_REGISTER_COMPONENT(OutOfAppPopup);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("OutOfAppPopup", "Accept", &OutOfAppPopup::Accept);
    platform::ComponentRegistry::RegisterMethod("OutOfAppPopup", "Cancel", &OutOfAppPopup::Cancel);
});
