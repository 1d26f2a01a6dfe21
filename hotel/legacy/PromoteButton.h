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

namespace Wadewell {
class ServiceQueue;
}

namespace Bogstead {

// The older invite button: counts completed clicks toward a promotion while the reception queue has room,
// and stands full (pressed looks, full fills) while it has none.
//
// Scene data: {"type": "Bogstead.PromoteButton", "_backgroundImages": [paths], "_fillImages": [paths],
// "_spawnQueue": path, "_neededClicksToComplete": 5, "_idleSpriteBackground", "_idleSpriteFill",
// "_pressedSpriteBackground", "_pressedSpritedFill": sprites, "PromoteCompleted", "ClickCompleted": [listeners]};
// the button's press, release and click bind to "OnButtonPressed", "OnButtonReleased" and "OnClickCompleted".
class PromoteButton : public platform::Behaviour {
public:
    static constexpr float FillDuration = 0.15f;
    static constexpr float CompletionDuration = 0.25f;

    platform::SceneEvent<> PromoteCompleted;
    platform::SceneEvent<> ClickCompleted;

    float CurrentPromoteStatus() const { return _currentPromoteStatus; }
    bool IsFull() const { return _isFull; }

    // The button's press shows the pressed looks (also when full); its release checks the queue.
    void OnButtonPressed();
    void OnButtonReleased();
    void OnClickCompleted();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void CheckQueue();
    bool QueueHasSpace() const;
    void ShowSprites(platform::Sprite* background, platform::Sprite* fill);
    // Kills what runs on each fill and tweens it to end (from start when given), eased in-out sine.
    void TweenFills(float end, float duration, float start = -1);

    std::vector<platform::Ref<platform::Image>> _backgroundImages;
    std::vector<platform::Ref<platform::Image>> _fillImages;
    platform::Ref<Wadewell::ServiceQueue> _spawnQueue;
    float _currentPromoteStatus = 0;
    float _neededClicksToComplete = 5;
    platform::Ref<platform::Sprite> _idleSpriteBackground;
    platform::Ref<platform::Sprite> _idleSpriteFill;
    platform::Ref<platform::Sprite> _pressedSpriteBackground;
    platform::Ref<platform::Sprite> _pressedSpritedFill;
    bool _isFull = false;
};

}  // namespace Bogstead
