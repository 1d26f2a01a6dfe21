/*
 * Shows the promotion's state on sprites and fill bars and passes clicks to the controller. After
 * Awake, the controller's events drive the bars, while press and release change the sprites.
 * _isAvailable remembers the last state shown, which lets the code tell a return of room from a
 * mere change in the queue's count.
 */
#include "hotel/spawning/PromoteButton.h"

#include "hotel/spawning/PromoteController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

NH_REGISTER_COMPONENT_AS(Wadewell::PromoteButton, "Wadewell.PromoteButton");

namespace Wadewell {

namespace {
void RegisterPromoteButtonMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("Wadewell.PromoteButton", "OnButtonPressed", &PromoteButton::OnButtonPressed);
    R::RegisterMethod("Wadewell.PromoteButton", "OnButtonReleased", &PromoteButton::OnButtonReleased);
    R::RegisterMethod("Wadewell.PromoteButton", "OnClickCompleted", &PromoteButton::OnClickCompleted);
}
NH_STATIC_INIT(RegisterPromoteButtonMethods);
}  // namespace

void PromoteButton::Awake() {
    // Without a controller nothing is subscribed, and a release then shows the full state.
    if (!_promoteController) return;
    Listen(_promoteController->PromoteAvailabilityChanged, [this](bool available) { OnAvailabilityChanged(available); });
    Listen(_promoteController->PromotionUpdated, [this](Fennmoor::Nookhaven::PromotionStatus status) { OnPromotionUpdated(status); });
    Listen(_promoteController->PromotionCompleted, [this] { OnPromotionCompleted(); });
}

Fennmoor::Nookhaven::PromoteController* PromoteButton::Controller() const { return _promoteController.Get(); }

void PromoteButton::OnButtonPressed() {
    // Asks the controller and not _isAvailable, which stays false until the first availability
    // event arrives.
    if (_promoteController && _promoteController->IsAvailable()) ShowSprite(_pressedSprite.Get());
}

void PromoteButton::OnButtonReleased() {
    if (_promoteController && _promoteController->IsAvailable()) SetIdleState();
    else SetFullState();
}

void PromoteButton::OnClickCompleted() {
    if (_promoteController) _promoteController->Promote();
}

void PromoteButton::OnAvailabilityChanged(bool available) {
    if (!available) {
        SetFullState();
        PromoteDisabled.Invoke();
        return;
    }
    SetIdleState();
    // Empties the bars only when room comes back; further count changes while there is room leave
    // the progress shown.
    if (!_isAvailable) AnimateBars(0);
    _isAvailable = true;
    PromoteEnabled.Invoke();
}

void PromoteButton::OnPromotionUpdated(const Fennmoor::Nookhaven::PromotionStatus& status) {
    // 3 of 8 points fill 0.375 of the bar; a target of 0 or less shows a full bar and avoids the
    // division.
    AnimateBars(status.Target > 0 ? status.Current / status.Target : 1);
}

void PromoteButton::OnPromotionCompleted() {
    // The filling tap raises no PromotionUpdated, so the bar is first set to full and then drained
    // to 0.
    if (_isAvailable) AnimateBars(0, 1);
}

void PromoteButton::SetFullState() {
    // Cleared so that the next event reporting room empties the bars.
    _isAvailable = false;
    ShowSprite(_pressedSprite.Get());
    AnimateBars(1);
}

void PromoteButton::SetIdleState() { ShowSprite(_idleSprite.Get()); }

void PromoteButton::ShowSprite(platform::Sprite* sprite) {
    for (const auto& image : _stateImages)
        if (image) image->SetSprite(sprite);
}

void PromoteButton::AnimateBars(float end, float start) {
    for (const auto& bar : _barImages) {
        if (!bar) continue;
        // A tween still running would go on writing the fill amount against the new one, so it is
        // stopped first.
        platform::Tweens::Kill(bar.Get());
        // A negative start, the default, means the animation goes on from the fill currently
        // shown.
        if (start >= 0) bar->SetFillAmount(start);
        platform::Tweens::FillAmount(bar.Get(), end, BarDuration).SetEase(platform::Ease::InOutSine);
    }
}

void PromoteButton::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("PromoteEnabled", PromoteEnabled);
    r.ReadEvent("PromoteDisabled", PromoteDisabled);
    r.ReadRef("_promoteController", _promoteController);
    r.ReadRefs("_barImages", _barImages);
    r.ReadRefs("_stateImages", _stateImages);
    platform::ReadSprite(r, "_idleSprite", _idleSprite);
    platform::ReadSprite(r, "_pressedSprite", _pressedSprite);
}

}  // namespace Wadewell
