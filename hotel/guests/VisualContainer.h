#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneEvent.h"

namespace Fennmoor::Nookhaven {
class IDrawable;
namespace Data {
class DrawableData;
}
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

// The slot a character's figure lives in: loads the figure template of a product's drawable record
// through the template pool under the slot, swaps out the figure shown before, and tells when a new
// figure is in place. With two loads in flight, the figure that arrives last stays.
class VisualContainer : public platform::Behaviour {
public:
    // Raised each time a new figure is in place.
    platform::SceneEvent<> VisualsLoaded;

    platform::GameObject* CurrentVisuals() const { return _currentVisuals.Get(); }

    // Loads the figure of the drawable's record. The name is not used.
    void LoadVisuals(Fennmoor::Nookhaven::IDrawable* drawable, const std::string& name = "");
    void LoadVisuals(const Fennmoor::Nookhaven::Data::DrawableData* drawableData, const std::string& name = "");
    // Returns the figure to the template pool and forgets it.
    void ReleaseCurrentVisuals();
    // Releases the figure through the asset loader, which destroys it.
    void UnloadVisuals();

    // Clears the slot: a figure the template placed in it is destroyed.
    void Awake() override;
    // "_parent" (a path; the container's own object when unset), "_currentVisuals", "VisualsLoaded".
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ClearSlot();
    void OnVisualsArrived(platform::GameObject* visuals);

    platform::Ref<platform::Transform> _parent;
    platform::Ref<platform::GameObject> _currentVisuals;
    bool _isInitialized = false;
};

}  // namespace Wadewell
