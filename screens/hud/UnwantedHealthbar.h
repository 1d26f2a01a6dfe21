#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Slider.h"

namespace Wadewell {
class SpecialGuestController;
}

namespace Fennmoor::Nookhaven::View {

// The remaining health of one unwanted visitor as a slider from 1 (fresh) to 0, tweened at each hit.
//
// Scene data: {"type": "UnwantedHealthbar", "_guestHolder": path of the visitor, "_healthBar": slider path}.
// "UpdateHealthBar" takes a float from a scene event.
class UnwantedHealthbar : public platform::Behaviour {
public:
    void UpdateHealthBar(float currentHealth);

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnHitReceived();

    platform::Ref<::Wadewell::SpecialGuestController> _guestHolder;
    platform::Ref<platform::Slider> _healthBar;
};

}  // namespace Fennmoor::Nookhaven::View
