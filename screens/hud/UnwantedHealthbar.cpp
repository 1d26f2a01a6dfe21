/*
 * Moves a slider towards a visitor's health. Each hit reads the visitor's current health and hands
 * it to the same method that scene events can call by name, so both paths share one tween on the
 * bar.
 */
#include "screens/hud/UnwantedHealthbar.h"

#include "hotel/special/SpecialGuestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/tween/Tweens.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(UnwantedHealthbar);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("UnwantedHealthbar", "UpdateHealthBar", &UnwantedHealthbar::UpdateHealthBar); });

void UnwantedHealthbar::OnEnable() {
    if (auto* visitor = _guestHolder.Get()) ListenWhileEnabled(visitor->HitReceived, [this] { OnHitReceived(); });
    // Each enable sends the bar back towards full, whatever level it was left at.
    UpdateHealthBar(1);
}

void UnwantedHealthbar::OnHitReceived() {
    if (auto* visitor = _guestHolder.Get()) UpdateHealthBar(visitor->CurrentHealth());
}

void UnwantedHealthbar::UpdateHealthBar(float currentHealth) {
    platform::Slider* bar = _healthBar.Get();
    if (!bar) return;
    // Hits less than 0.1 s apart would otherwise leave two tweens writing different values to the
    // bar.
    platform::Tweens::Kill(bar);
    platform::Tweens::Value(bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, currentHealth, 0.1f);
}

void UnwantedHealthbar::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_guestHolder", _guestHolder);
    r.ReadRef("_healthBar", _healthBar);
}

}  // namespace Fennmoor::Nookhaven::View
