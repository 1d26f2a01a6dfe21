#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace Fennmoor::Nookhaven {
class PromoteController;
struct PromotionStatus;
}  // namespace Fennmoor::Nookhaven

namespace Wadewell {

// The invite button: pressed and idle looks while the reception has room, a full bar while it has none,
// and bars that follow the promotion's progress.
//
// Scene data: {"type": "Wadewell.PromoteButton", "_promoteController": path, "_barImages": [paths],
// "_stateImages": [paths], "_idleSprite": sprite, "_pressedSprite": sprite, "PromoteEnabled": [listeners],
// "PromoteDisabled": [listeners]}; the button's press, release and click bind to "OnButtonPressed",
// "OnButtonReleased" and "OnClickCompleted".
class PromoteButton : public platform::Behaviour {
public:
    static constexpr float BarDuration = 0.15f;

    platform::SceneEvent<> PromoteEnabled;
    platform::SceneEvent<> PromoteDisabled;

    bool IsAvailable() const { return _isAvailable; }
    Fennmoor::Nookhaven::PromoteController* Controller() const;
    void OnButtonPressed();
    void OnButtonReleased();
    void OnClickCompleted();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnAvailabilityChanged(bool available);
    void OnPromotionUpdated(const Fennmoor::Nookhaven::PromotionStatus& status);
    void OnPromotionCompleted();
    void SetFullState();
    void SetIdleState();
    void ShowSprite(platform::Sprite* sprite);
    // Stops what runs on each bar and animates its fill to `end` (from `start` when given).
    void AnimateBars(float end, float start = -1);

    platform::Ref<Fennmoor::Nookhaven::PromoteController> _promoteController;
    std::vector<platform::Ref<platform::Image>> _barImages;
    std::vector<platform::Ref<platform::Image>> _stateImages;
    platform::Ref<platform::Sprite> _idleSprite;
    platform::Ref<platform::Sprite> _pressedSprite;
    bool _isAvailable = false;
};

}  // namespace Wadewell
